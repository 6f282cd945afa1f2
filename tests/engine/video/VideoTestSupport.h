#pragma once
// Shared pieces of the video tests: the fixture folder, an engine whose raw-asset folder is it, an
// event recorder, a mixer stand-in and the colour of a picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/platform/Platform.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoAudioOutput.h"
#include "tests/support/TestEngine.h"

namespace kibo::test {

inline std::filesystem::path videoFixtures() {
    return std::filesystem::path(KIBO_SOURCE_DIR) / "tests/engine/video/fixtures";
}

// Frame numbers (of the test engine) at which each event came.
struct EventLog {
    std::vector<std::uint64_t> ready, firstFrame, finished;
    std::vector<VideoError> errors;

    void watch(MediaPlayer& player, TestEngine& engine) {
        Engine* e = &engine.engine();
        player.onReady.subscribe([this, e] { ready.push_back(e->timeState().frameCount); });
        player.onFirstFrameReady.subscribe([this, e] { firstFrame.push_back(e->timeState().frameCount); });
        player.onFinished.subscribe([this, e] { finished.push_back(e->timeState().frameCount); });
        player.onError.subscribe([this](VideoError error) { errors.push_back(error); });
    }
};

// Pulls attached tracks the way a headless mixer does, a frame's worth of samples at a time.
class PullingOutput : public VideoAudioOutput {
public:
    PullingOutput() { VideoAudioOutput::install(this); }
    ~PullingOutput() override { VideoAudioOutput::install(nullptr); }

    void attach(std::shared_ptr<AudioStream> stream) override { streams.push_back(std::move(stream)); }
    void detach(const AudioStream& stream) override {
        std::erase_if(streams, [&](const auto& s) { return s.get() == &stream; });
    }

    // Reads `frames` from the first stream; returns the samples read (silence for the rest).
    std::vector<float> pull(std::size_t frames) {
        std::vector<float> out(frames * 2, 0.0f);
        if (!streams.empty()) out.resize(streams.front()->read(out.data(), frames) * 2);
        return out;
    }

    std::vector<std::shared_ptr<AudioStream>> streams;
};

inline float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

enum class Hue { None, Red, Green, Blue, Yellow, Other };

// The colour at the centre of the picture on display.
inline Hue hueOf(const std::shared_ptr<const VideoFrame>& frame) {
    if (!frame || frame->rgba.empty()) return Hue::None;
    std::size_t at = (static_cast<std::size_t>(frame->height / 2) * static_cast<std::size_t>(frame->width) +
                      static_cast<std::size_t>(frame->width / 2)) * 4;
    int r = frame->rgba[at], g = frame->rgba[at + 1], b = frame->rgba[at + 2];
    auto high = [](int v) { return v > 180; };
    auto low = [](int v) { return v < 80; };
    if (high(r) && high(g) && low(b)) return Hue::Yellow;
    if (high(r) && low(g) && low(b)) return Hue::Red;
    if (low(r) && high(g) && low(b)) return Hue::Green;
    if (low(r) && low(g) && high(b)) return Hue::Blue;
    return Hue::Other;
}

// A test engine whose raw-asset folder is the fixture folder.
class VideoTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::get().setRawAssetFolder(videoFixtures()); }
    void TearDown() override { Platform::reset(); }

    TestEngine engine;
};

// A copy of a fixture with `count` bytes from `offset` overwritten (or, with count 0, cut there).
inline std::filesystem::path damagedCopy(const TempDir& dir, const std::string& name, std::size_t offset,
                                         std::size_t count) {
    std::ifstream in(videoFixtures() / "segments.mp4", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (count == 0) bytes.resize(std::min(offset, bytes.size()));
    else
        for (std::size_t i = offset; i < std::min(bytes.size(), offset + count); ++i) bytes[i] = '\xff';
    std::filesystem::path file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace kibo::test
