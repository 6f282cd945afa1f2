// Video: time from open to the first picture, and the cost of playing 640x360 and 1280x720 videos
// (decoding on the worker, conversion to RGBA, hand-over to the main thread).
// The videos come from tools/make_videos.sh --bench, in $KIBO_BENCH_VIDEOS (default bench-videos/):
//   tools/make_videos.sh --bench bench-videos/bench-640x360.mp4 640x360 10
//   tools/make_videos.sh --bench bench-videos/bench-1280x720.mp4 1280x720 10

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/video/MediaPlayer.h"

namespace {

std::filesystem::path benchVideo(const std::string& size) {
    const char* folder = std::getenv("KIBO_BENCH_VIDEOS");
    return std::filesystem::absolute(std::filesystem::path(folder ? folder : "bench-videos") /
                                     ("bench-" + size + ".mp4"));
}

const char* kSizes[] = {"640x360", "1280x720"};

void BM_VideoOpenToFirstFrame(benchmark::State& state) {
    std::filesystem::path file = benchVideo(kSizes[state.range(0)]);
    if (!std::filesystem::exists(file)) {
        state.SkipWithError(("missing " + file.string() + ": see the top of bench/VideoBench.cpp").c_str());
        return;
    }
    for (auto _ : state) {
        kibo::MediaPlayer player(true);
        bool shown = false;
        player.onFirstFrameReady.subscribe([&] { shown = true; });
        player.open(file.string());
        while (!shown && player.isOpen()) player.tick(0);
        if (!shown) state.SkipWithError("no first frame");
        state.PauseTiming();
        player.close();
        state.ResumeTiming();
    }
    state.SetLabel(kSizes[state.range(0)]);
}
BENCHMARK(BM_VideoOpenToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plays the whole file as fast as the decoder allows, a tick per picture (30 per second).
void BM_VideoPlayback(benchmark::State& state) {
    std::filesystem::path file = benchVideo(kSizes[state.range(0)]);
    if (!std::filesystem::exists(file)) {
        state.SkipWithError(("missing " + file.string() + ": see the top of bench/VideoBench.cpp").c_str());
        return;
    }
    std::uint64_t pictures = 0;
    double seconds = 0;
    for (auto _ : state) {
        kibo::MediaPlayer player(true);
        bool done = false;
        player.onFinished.subscribe([&] { done = true; });
        player.onError.subscribe([&](kibo::VideoError) { done = true; });
        player.open(file.string());
        while (!done) player.tick(1.0 / 30);
        pictures += player.frameCount();
        seconds += player.duration();
    }
    state.counters["pictures/s"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kIsRate);
    state.counters["x realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.SetLabel(kSizes[state.range(0)]);
}
BENCHMARK(BM_VideoPlayback)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
