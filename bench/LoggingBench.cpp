// Records per second through the logging hub into the general log file, each with its stack trace.

#include <benchmark/benchmark.h>

#include <execinfo.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Common/Logging/StackTrace.h"

namespace {

using namespace KiboUtils::Common::Logging;

std::filesystem::path logFolder() { return std::filesystem::current_path() / "kibo-bench-logs"; }

// The log grows by hundreds of megabytes; it goes when the program ends.
struct RemoveLogsAtExit {
    ~RemoveLogsAtExit() {
        KIBOLogger::Reset();
        std::error_code ec;
        std::filesystem::remove_all(logFolder(), ec);
    }
};

// A fresh hub writing into a folder of its own, without the console logger (whose stderr output
// would be measured instead).
void startHub() {
    static RemoveLogsAtExit cleanup;
    static bool started = [] {
        kibo::Console::setEcho(false);
        auto folder = logFolder();
        std::filesystem::remove_all(folder);
        kibo::Platform::get().setDataFolder(folder);
        KIBOLogger::Reset();
        KIBOLogger::Init();
        KIBOLogger::RemoveLogger<DefaultLogger>();
        StackTrace::Warm();
        return true;
    }();
    (void)started;
}

void BM_HubRecordToFile(benchmark::State& state) {
    if (state.thread_index() == 0) startHub();
    Tags tags{"BENCH"};
    for (auto _ : state) KIBOLogger::Log("a record of the benchmark with a little text", tags);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HubRecordToFile)->Threads(1)->Threads(4)->UseRealTime();

void BM_CapturedConsoleLineToFile(benchmark::State& state) {
    if (state.thread_index() == 0) startHub();
    for (auto _ : state) kibo::Console::warning("a console line the hub captures");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CapturedConsoleLineToFile)->Threads(1)->Threads(4)->UseRealTime();

// The two halves of a stack trace: return addresses alone, and names through the cache.
void BM_ReturnAddresses(benchmark::State& state) {
    void* frames[64];
    for (auto _ : state) benchmark::DoNotOptimize(backtrace(frames, 64));
}
BENCHMARK(BM_ReturnAddresses);

void BM_StackTraceCachedNames(benchmark::State& state) {
    StackTrace::Warm();
    for (auto _ : state) benchmark::DoNotOptimize(StackTrace::Current());
}
BENCHMARK(BM_StackTraceCachedNames);

// What every record would pay without the cache: glibc's symbol lookup of every frame.
void BM_StackTraceUncachedNames(benchmark::State& state) {
    void* frames[64];
    for (auto _ : state) {
        int count = backtrace(frames, 64);
        char** names = backtrace_symbols(frames, count);
        benchmark::DoNotOptimize(names);
        std::free(names);
    }
}
BENCHMARK(BM_StackTraceUncachedNames);

}  // namespace
