// The engine's own cost per frame: an empty scene, and a busy one.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"

using namespace kibo;

namespace {

class Ticker : public Component {
    KIBO_COMPONENT(Ticker)
public:
    long ticks = 0;

protected:
    // The body is a single increment, so the time measured is mostly the engine's dispatch.
    void update() override { ++ticks; }
};
KIBO_REGISTER_COMPONENT(Ticker, "BenchTicker")
void Ticker::describe(TypeBuilder<Ticker>&) {}

// At 1/60 s a frame this wait would need about 6e10 frames, so the routine stays pending for the
// whole measurement.
Routine waitLong() { co_await WaitForSeconds{1e9f}; }

void BM_EmptyFrame(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    for (auto _ : state) engine.step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Ref<SceneObject> object = SceneObject::create("Ticker" + std::to_string(i));
        Ticker* ticker = object->addComponent<Ticker>();
        ticker->startRoutine(waitLong());
    }
    // One untimed frame first, so that one-time work for the new objects does not count towards
    // the first measured frame.
    engine.step(1.0 / 60.0);
    for (auto _ : state) engine.step(1.0 / 60.0);
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Arg(1000);

}  // namespace
