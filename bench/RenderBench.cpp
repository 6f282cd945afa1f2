// Frame cost of a headless scene of 1,000 sprites: without drawing (a headless run that takes no
// screenshot), and drawing each frame into the offscreen picture (software renderer).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace kibo;

namespace {

// A 64x64 picture with a soft edge, like a small game sprite.
SpritePtr benchSprite() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows are found through pitch, which is in bytes and may exceed 64 * 4. RGBA32 fixes
            // the byte order in memory as red, green, blue, alpha on every platform.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // Squared distance from the centre, which spares a square root: below 30 * 30 = 900 is
            // opaque, up to 32 * 32 = 1024 is half transparent, and the corners are clear.
            int d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
            p[0] = static_cast<Uint8>(x * 4), p[1] = static_cast<Uint8>(y * 4), p[2] = 200;
            p[3] = d < 900 ? 255 : (d < 1024 ? 128 : 0);
        }
    return Sprite::fromSurface("bench", s);
}

// Callers construct the Engine first, since the scene objects are created straight into it.
void buildScene(int count, bool rotated = false) {
    Platform::get().setScreenSize(1280, 720);
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->orthographicSize = 5.4f;
    SpritePtr sprite = benchSprite();
    // A fixed seed places the sprites identically on every run, which keeps timings comparable. A
    // rotated scene draws a third number per sprite, so its positions differ from the upright
    // scene's after the first sprite.
    RandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        Ref<SceneObject> o = SceneObject::create("Sprite" + std::to_string(i));
        o->transform().setPosition({static_cast<float>(random.unit() * 18 - 9), static_cast<float>(random.unit() * 10 - 5), 0});
        if (rotated) o->transform().setLocalRotation(static_cast<float>(random.unit() * 360));
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = sprite;
        // Layer and order cycle with periods 5 and 7, giving 35 combinations: i = 8 gets Layer4,
        // order 1. Creation order is therefore not drawing order.
        r->setSortingLayerName("Layer" + std::to_string(1 + i % 5));
        r->setSortingOrder(i % 7);
        // Alpha below 1 makes even the opaque middle of the sprite need blending.
        r->setColor({1, 1, 1, 0.9f});
    }
}

void BM_SpritesFrameWithoutDrawing(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) engine.step(1.0 / 60.0);
}
BENCHMARK(BM_SpritesFrameWithoutDrawing)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SpritesFrameDrawnOffscreen(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    buildScene(static_cast<int>(state.range(0)));
    RenderSystem* render = engine.system<RenderSystem>();
    for (auto _ : state) {
        engine.step(1.0 / 60.0);
        // Asked for after the step, so the picture shows the frame just computed.
        benchmark::DoNotOptimize(render->drawOffscreen());
    }
}
BENCHMARK(BM_SpritesFrameDrawnOffscreen)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RotatedSpritesFrameDrawnOffscreen(benchmark::State& state) {
    Console::setEcho(false);
    Engine engine;
    buildScene(static_cast<int>(state.range(0)), true);
    RenderSystem* render = engine.system<RenderSystem>();
    for (auto _ : state) {
        engine.step(1.0 / 60.0);
        benchmark::DoNotOptimize(render->drawOffscreen());
    }
}
BENCHMARK(BM_RotatedSpritesFrameDrawnOffscreen)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
