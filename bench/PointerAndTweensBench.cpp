// Frame cost of a headless scene with 200 interactive colliders under a held pointer (hover events on)
// and 100 running tweens.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Console.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/tween/Tweens.h"
#include "framework/Events/MouseEventSystem.h"

namespace {

void BM_FramePointerOver200CollidersWith100Tweens(benchmark::State& state) {
    kibo::Console::setEcho(false);
    kibo::EngineOptions options;
    options.headless = true;
    kibo::Engine engine(options);
    long events = 0;
    for (int i = 0; i < 200; ++i) {
        auto o = kibo::SceneObject::create("c" + std::to_string(i));
        // A tight grid of ten columns and twenty rows: i = 37 lands at (0.07, 0.03). It spans only
        // 0.09 by 0.19, far less than the 2 by 2 colliders, so they overlap heavily.
        o->transform().setPosition({static_cast<float>(i % 10) * 0.01f, static_cast<float>(i / 10) * 0.01f});
        o->addComponent<kibo::BoxCollider2D>()->setSize({2, 2});
        o->addComponent<KiboUtils::Events::MouseEventSystem>()->subscribe(
            [&events](kibo::SceneObject*, KiboUtils::Events::MouseEventType) { ++events; });
    }
    for (int i = 0; i < 100; ++i) {
        auto o = kibo::SceneObject::create("t" + std::to_string(i));
        // A million seconds is 60 million frames at this step, so no tween finishes while the
        // frames are being timed.
        kibo::Tweens::move(o->transform(), {5, 5, 0}, 1e6f)->setEase(kibo::Ease::InOutQuad);
    }
    KiboUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    // No matching release is ever pushed, so the pointer stays down for the whole run.
    if (state.range(0)) {
        kibo::InputEvent down;
        down.type = kibo::InputEvent::Type::PointerDown;
        down.position = kibo::worldToScreen({0.05f, 0.05f, 0});
        kibo::Input::push(down);
    }
    // Untimed: takes in the pushed press and the first-frame work of the new objects.
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
    // Divided by the iteration count, giving events per frame; the total also holds those raised
    // in the untimed frame.
    state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = kibo::Tweens::runningCount();
}
// Argument: 1 with the pointer held over the colliders, 0 with no pointer (physics and tweens only).
BENCHMARK(BM_FramePointerOver200CollidersWith100Tweens)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
