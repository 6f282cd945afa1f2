/*
 * Sets up small scenes for drawing tests and reads single pixels back. A test makes the screen and
 * camera first, adds squares, then asks for a pixel, which draws the scene anew on each call.
 */
#include "tests/support/Drawing.h"

#include "engine/platform/Platform.h"

namespace kibo::test {

Camera* makeScreen(int width, int height, float orthographicSize) {
    Platform::get().setScreenSize(width, height);
    Ref<SceneObject> object = SceneObject::create("Main Camera");
    object->transform().setPosition({0, 0, -10});
    Camera* camera = object->addComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = Color::black();
    return camera;
}

SpriteRenderer* makeSquare(const std::string& name, Color color, Vec3 position, float size, const std::string& layer, int order) {
    Ref<SceneObject> object = SceneObject::create(name);
    object->transform().setPosition(position);
    object->transform().setLocalScale({size, size, 1});
    SpriteRenderer* r = object->addComponent<SpriteRenderer>();
    // White, so the colour set on the renderer comes out unchanged.
    r->sprite = Sprite::solid(name, Color::white());
    r->setColor(color);
    r->setSortingLayerName(layer);
    r->setSortingOrder(order);
    return r;
}

Rgba pixelOf(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1, -1};
    // Surface rows run from the top, while y counts from the bottom: with height 100, y = 0 reads
    // row 99. Assumes four bytes a pixel.
    const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

Rgba pixelAt(int x, int y) {
    RenderSystem* system = RenderSystem::current();
    // Without a render system the result is four times -1, which no real colour matches.
    return pixelOf(system ? system->drawOffscreen() : nullptr, x, y);
}

}  // namespace kibo::test
