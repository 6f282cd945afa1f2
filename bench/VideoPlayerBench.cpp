// The video scene's player: time from FullscreenPlayer::LoadVideo to the first picture on display,
// frame by frame as the scene runs (headless, 60 frames per second), opened directly from the
// packaged folder or through a temporary copy in the data folder. Same videos as VideoBench.cpp
// ($KIBO_BENCH_VIDEOS, default bench-videos/).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Interface/Navigation/SceneInitMonitor.h"
#include "framework/Interface/Video/FullscreenPlayer.h"

namespace {

using KiboUtils::Interface::Video::FullscreenPlayer;
using KiboUtils::Interface::Video::MovieConfig;
using KiboUtils::Interface::Video::MovieType;

// Goes nowhere: the benchmark stays in its scene.
class StayingNavigator : public KiboUtils::Interface::Video::VideoPlayerNavigator {
    KIBO_COMPONENT(StayingNavigator)
public:
    void doSkip() override {}
    void goBack() override {}
    void doContinue() override {}
    void doRestart() override {}
    void loadScene(const std::string&) override {}
    void videoDone() override {}
};
KIBO_REGISTER_COMPONENT(StayingNavigator, "BenchStayingNavigator")
void StayingNavigator::describe(kibo::TypeBuilder<StayingNavigator>&) {}

const char* kSizes[] = {"640x360", "1280x720"};

// Makes the path absolute against the current directory, so later lookups do not depend on it.
std::filesystem::path videoFolder() {
    const char* folder = std::getenv("KIBO_BENCH_VIDEOS");
    return std::filesystem::absolute(folder ? folder : "bench-videos");
}

// The first argument picks the size and the second the way of opening: {1, 1} is 1280x720 through
// a temporary copy. The engine, scene and player are built once and reused, so each iteration
// measures a load into a running scene, not its construction.
void BM_VideoPlayerLoadToFirstFrame(benchmark::State& state) {
    const std::string movie = std::string("bench-") + kSizes[state.range(0)] + ".mp4";
    const bool copied = state.range(1) != 0;
    // Checked before any global setting is touched, so a missing video leaves the platform folders
    // as they were.
    if (!std::filesystem::exists(videoFolder() / movie)) {
        state.SkipWithError(("missing " + (videoFolder() / movie).string() + ": see the top of bench/VideoBench.cpp").c_str());
        return;
    }
    kibo::Console::setEcho(false);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "kibo-bench-player";
    kibo::Platform::get().setDataFolder(data);
    // The movie is passed as a bare file name, so the raw asset folder has to be the one holding
    // the videos.
    kibo::Platform::get().setRawAssetFolder(videoFolder());
    FullscreenPlayer::isDebug = false;
    {
        // The inner scope destroys the engine and its player before the data folder is removed
        // below; otherwise the player could still have a temporary copy open there.
        kibo::Engine engine;
        kibo::Ref<kibo::SceneObject> object = kibo::SceneObject::create("Player");
        object->addComponent<KiboUtils::Interface::Navigation::SceneInitMonitor>();
        object->addComponent<kibo::VideoPlayer>();
        auto* display = object->addComponent<kibo::VideoDisplay>();
        auto* navigator = object->addComponent<StayingNavigator>();
        auto* player = object->addComponent<FullscreenPlayer>();
        // The references are set before the first step, so the player has them by the time its
        // first frame runs.
        player->display = kibo::Ref<kibo::VideoDisplay>(display);
        player->navigator = kibo::Ref<KiboUtils::Interface::Video::VideoPlayerNavigator>(navigator);
        // The result is dropped: the call matters only for what it leaves behind for the scene's
        // first frame.
        MovieConfig::Create(movie, "", "", true, false, false, false, false);
        bool shown = false;
        // Subscribed once, outside the loop, because every load goes through the same VideoPlayer
        // component.
        object->getComponent<kibo::VideoPlayer>()->media().onFirstFrameReady.subscribe([&] { shown = true; });
        engine.step(1.0 / 60);
        std::uint64_t frames = 0;
        for (auto _ : state) {
            // Without this reset the flag from the previous load would end the wait before a
            // single step.
            shown = false;
            player->LoadVideo(MovieConfig::Create(movie, "", "", true, false, false, false, false,
                                                  copied ? MovieType::FORCED_TEMP_FILE : MovieType::NORMAL));
            MovieConfig::Consume();
            int steps = 0;
            // At most 600 steps, ten seconds of scene time, so a video that never shows a picture
            // ends in an error and not in an endless loop.
            while (!shown && steps < 600) {
                engine.step(1.0 / 60);
                ++steps;
            }
            if (!shown) state.SkipWithError("no first frame");
            frames += static_cast<std::uint64_t>(steps);
        }
        // Steps averaged over the loads: 11, 12 and 13 steps in three iterations report 12.
        state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    state.SetLabel(std::string(kSizes[state.range(0)]) + (copied ? " temporary copy" : " direct"));
}
// Wall time, since decoding happens on a worker whose processor time the main thread's clock would
// miss.
BENCHMARK(BM_VideoPlayerLoadToFirstFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
