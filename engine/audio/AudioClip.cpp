#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {
namespace {

std::filesystem::path findClipFile(const std::filesystem::path& contentDir, const std::string& path) {
    std::error_code ec;
    std::filesystem::path exact = contentDir / path;
    if (std::filesystem::path(path).has_extension() && std::filesystem::is_regular_file(exact, ec)) return exact;
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        std::filesystem::path candidate = exact;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

ResourceCache<AudioClip>& cache() {
    static auto* c = new ResourceCache<AudioClip>();
    return *c;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path, std::vector<float> samples)
    : name_(std::move(name)), path_(std::move(path)), samples_(std::move(samples)) {
    if (samples_.size() % AudioStream::kChannels) samples_.push_back(0.0f);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    Engine* engine = Engine::current();
    return load(engine ? engine->contentDir() : std::filesystem::path("content"), path);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& contentDir, const std::string& path) {
    if (!isSafeRelativePath(path)) {
        Console::error("Audio clip \"" + path + "\" is not a path inside the content folder.");
        return nullptr;
    }
    std::filesystem::path file = findClipFile(contentDir, path);
    std::error_code ec;
    std::string key = (file.empty() ? contentDir / path : std::filesystem::weakly_canonical(file, ec)).lexically_normal().string();
    return cache().get(key, [&](const auto& fail) -> std::shared_ptr<AudioClip> {
        if (file.empty()) {
            fail("Audio clip \"" + path + "\" not found under " + contentDir.string() + ".");
            return nullptr;
        }
        DecodedAudio decoded = decodeAudioFile(file);
        if (!decoded.ok()) {
            fail("Audio clip \"" + path + "\" cannot be decoded (" + file.string() + "): " + decoded.error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(file.stem().string(), path, std::move(decoded.samples));
    });
}

}  // namespace kibo
