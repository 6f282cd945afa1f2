#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

bool insideContent(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::filesystem::path findResource(const std::filesystem::path& contentDir, const std::string& path) {
    std::error_code ec;
    std::filesystem::path exact = contentDir / path;
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        std::filesystem::path candidate = contentDir / (path + ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Clips already decoded, by file, for as long as someone holds them.
struct ClipCache {
    std::mutex mutex;
    std::map<std::filesystem::path, std::weak_ptr<AudioClip>> clips;
};

ClipCache& cache() {
    static auto* c = new ClipCache();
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
    if (!insideContent(path)) {
        Console::error("Audio clip \"" + path + "\" is not a path inside the content folder.");
        return nullptr;
    }
    std::filesystem::path file = findResource(contentDir, path);
    if (file.empty()) {
        Console::error("Audio clip \"" + path + "\" not found under " + contentDir.string() + ".");
        return nullptr;
    }
    file = std::filesystem::weakly_canonical(file);
    ClipCache& c = cache();
    {
        std::lock_guard lock(c.mutex);
        if (auto found = c.clips[file].lock()) return found;
    }
    DecodedAudio decoded = decodeAudioFile(file);
    if (!decoded.ok()) {
        Console::error("Audio clip \"" + path + "\" cannot be decoded (" + file.string() + "): " + decoded.error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(file.stem().string(), path, std::move(decoded.samples));
    std::lock_guard lock(c.mutex);
    if (auto raced = c.clips[file].lock()) return raced;
    c.clips[file] = clip;
    return clip;
}

}  // namespace kibo
