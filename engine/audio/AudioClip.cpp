/*
 * Loads clips by resource path: load rejects paths outside the resources folder, finds the file,
 * then asks one shared cache, which runs the decoding function when it has no clip to give.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceFiles.h"

namespace kibo {
namespace {

ResourceCache<AudioClip>& cache() {
    // Never deleted, so clips released during static destruction cannot meet a destroyed cache.
    static auto* c = new ResourceCache<AudioClip>();
    return *c;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path, std::vector<float> samples)
    : name_(std::move(name)), path_(std::move(path)), samples_(std::move(samples)) {
    // Completes a half frame with silence: five samples become six, three stereo frames.
    if (samples_.size() % AudioStream::kChannels) samples_.push_back(0.0f);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    if (!isSafeRelativePath(path)) {
        Console::error("Audio clip \"" + path + "\" is not a path inside the resources folder.");
        return nullptr;
    }
    std::optional<std::filesystem::path> file = findResourceFile(path, {".ogg", ".wav", ".mp3"});
    std::error_code ec;
    // Keyed by the resolved file, so "pop" and "pop.ogg" share one clip; an unfound path falls
    // back to its resource key.
    std::string key = file ? std::filesystem::weakly_canonical(*file, ec).lexically_normal().string() : resourceKey(path);
    return cache().get(key, [&](const auto& fail) -> std::shared_ptr<AudioClip> {
        if (!file) {
            fail("Audio clip \"" + path + "\" not found under " + resourcesFolder().string() + ".");
            return nullptr;
        }
        DecodedAudio decoded = decodeAudioFile(*file);
        if (!decoded.ok()) {
            fail("Audio clip \"" + path + "\" cannot be decoded (" + file->string() + "): " + decoded.error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(file->stem().string(), path, std::move(decoded.samples));
    });
}

}  // namespace kibo
