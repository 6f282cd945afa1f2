/*
 * Draws frames of the current scene into the window or an offscreen surface, and saves them as PNG
 * screenshots. Both targets share drawFrame, which paints the world once per camera, then videos,
 * then overlays, so later steps cover earlier ones. Each target has its own Painter, replaced when
 * the target's size changes, because cached textures belong to one SDL renderer. Building the
 * first system also installs the hooks through which other modules get screenshots, object
 * rectangles and screen projection.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Window.h"
#include "engine/render/VideoDisplayRenderer.h"
#include "engine/video/VideoDisplay.h"

namespace kibo {
namespace {

// Hands over a factory during static initialization, which makes a RenderSystem when given an
// engine.
const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<RenderSystem>(); });

// Uses the first world renderer that has bounds and ignores the rest. Projecting two opposite
// corners is enough because the orthographic camera neither turns nor skews the rectangle. Without
// a main camera or a suitable renderer there is no answer.
std::optional<Rect> rendererScreenRect(const SceneObject& object) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    for (Renderer* r : object.getComponents<Renderer>()) {
        if (!r->drawnInWorld()) continue;
        auto bounds = r->worldBounds();
        if (!bounds) continue;
        Vec3 lo = camera->worldToScreenPoint({bounds->x, bounds->y, 0});
        Vec3 hi = camera->worldToScreenPoint({bounds->x + bounds->width, bounds->y + bounds->height, 0});
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return std::nullopt;
}

// The services this module provides to others, installed once for every engine.
void installServices() {
    // A static local is initialized once, so creating more systems does not register the providers
    // again. The lambdas hold no system or camera but look up the current one on each call, and so
    // keep working when engines come and go.
    static const bool installed = [] {
        setScreenshotProvider([](const std::filesystem::path& file, std::string& error) {
            RenderSystem* system = RenderSystem::current();
            if (!system) {
                error = "no engine is drawing";
                return false;
            }
            return system->saveScreenshot(file.string(), error);
        });
        addScreenRectProvider(30, rendererScreenRect);  // after colliders: the area that takes taps
        ScreenProjection projection;
        projection.worldToScreen = [](Vec3 world) {
            const Camera* c = Camera::main();
            // Without a main camera the default projection answers, so callers get a result either
            // way.
            return c ? c->worldToScreenPoint(world).xy() : defaultWorldToScreen(world);
        };
        projection.screenPointToRay = [](Vec2 screen) {
            const Camera* c = Camera::main();
            return c ? c->screenPointToRay(screen) : defaultScreenPointToRay(screen);
        };
        setScreenProjection(projection);
        return true;
    }();
    (void)installed;
}

// Rounds to whole pixels and moves the origin to the top left. On a target 600 high, the upper
// left quarter of an 800 wide screen, {0, 300, 400, 300}, becomes {0, 0, 400, 300}.
SDL_Rect toTargetRect(const Painter& painter, Rect r) {
    SDL_FPoint topLeft = painter.screenToTarget({r.x, r.y + r.height});
    return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// A renderer that throws a standard exception is logged by object name and the frame goes on with
// the next one.
void drawGuarded(Renderer& r, Painter& painter) {
    try {
        r.draw(painter);
    } catch (const std::exception& e) {
        Console::exception(std::string("Drawing \"") + r.sceneObject().name() + "\" failed: " + e.what());
    }
}

}  // namespace

RenderSystem::RenderSystem() { installServices(); }

RenderSystem::~RenderSystem() {
    // The order matters: the painter's textures belong to the renderer, and the renderer draws
    // into the surface, so each goes before what it depends on.
    offscreenPainter_.reset();
    if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
}

RenderSystem* RenderSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->system<RenderSystem>() : nullptr;
}

void RenderSystem::drawFrame(Painter& painter) {
    SDL_Renderer* sdl = painter.sdl();
    painter.beginFrame();
    SDL_RenderSetClipRect(sdl, nullptr);
    // Black remains wherever no camera covers the target or clears its background.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);

    // Split and sorted once per frame, as every camera draws the same world list.
    std::vector<Renderer*> world, overlays;
    for (Renderer* r : Renderer::all()) {
        if (!r->isActiveAndEnabled()) continue;
        (r->drawnInWorld() ? world : overlays).push_back(r);
    }
    auto order = [](Renderer* a, Renderer* b) { return Renderer::drawsBefore(*a, *b); };
    std::sort(world.begin(), world.end(), order);
    std::sort(overlays.begin(), overlays.end(), order);

    // Cameras come in rising depth, so a deeper one paints over those before it where viewports
    // overlap.
    for (Camera* camera : Camera::allCameras()) {
        SDL_Rect clip = toTargetRect(painter, camera->pixelRect());
        // Sprites are placed in pixels of the whole target, so only this clip keeps them inside
        // the camera's viewport.
        SDL_RenderSetClipRect(sdl, &clip);
        if (camera->clearBackground) {
            Color bg = camera->backgroundColor;
            SDL_SetRenderDrawColor(sdl, toByte(bg.r), toByte(bg.g), toByte(bg.b), 255);
            // A filled rectangle stays within the viewport, whereas SDL_RenderClear would wipe the
            // whole target, including what earlier cameras drew.
            SDL_RenderFillRect(sdl, &clip);
        }
        // Must come before the world is drawn, since the painter maps positions and scales through
        // its current camera.
        painter.setCamera(camera);
        for (Renderer* r : world) drawGuarded(*r, painter);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    // Videos and overlays are drawn once over the full target, not per camera. The camera may be
    // null here, in which case the painter skips sprites placed by a transform.
    painter.setCamera(Camera::main());
    drawVideos(painter);
    for (Renderer* r : overlays) drawGuarded(*r, painter);
}

void RenderSystem::drawVideos(Painter& painter) {
    Engine* engine = Engine::current();
    if (!engine) return;
    // Numbers this pass, so entries not touched below can be recognized at the end.
    ++videoPass_;
    for (VideoDisplay* display : engine->findObjectsOfType<VideoDisplay>()) {
        // A display with its own renderer is drawn among the world's renderers, in its sorting layer.
        if (!display->isActiveAndEnabled() || display->getComponent<VideoDisplayRenderer>()) continue;
        VideoPicture& picture = videos_[display];
        picture.lastDrawn = videoPass_;
        // The sprite is rebuilt only when the display's frame count has moved on, which spares a
        // new texture for a picture that has not changed. While there is no sprite it is tried
        // again on each pass.
        if (!picture.sprite || picture.frameCount != display->frameCount()) {
            picture.frameCount = display->frameCount();
            // Dropped first, so a display that has no frame shows nothing instead of its previous
            // picture.
            picture.sprite.reset();
            if (std::shared_ptr<const VideoFrame> frame = display->frame()) picture.sprite = spriteOfVideoFrame(*frame);
        }
        if (!picture.sprite) continue;
        std::optional<Rect> rect = screenRectOf(display->sceneObject());
        // An object without a screen rectangle fills the main camera's viewport, or the whole
        // screen when there is no camera.
        if (!rect) {
            const Camera* main = Camera::main();
            Vec2 screen = Camera::screenSize();
            rect = main ? main->pixelRect() : Rect{0, 0, screen.x, screen.y};
        }
        painter.drawSpriteInScreenRect(*picture.sprite, *rect, display->color());
    }
    // Removes entries of displays that were destroyed, disabled or given their own renderer, so
    // the map does not keep their pictures or stale pointers as keys.
    for (auto it = videos_.begin(); it != videos_.end();)
        it = it->second.lastDrawn == videoPass_ ? std::next(it) : videos_.erase(it);
}

void RenderSystem::draw(Engine&) {
    Window* window = Window::current();
    if (!window || !window->renderer()) return;
    // A painter's textures and y flip fit only one renderer and size, so a change in either calls
    // for a new painter.
    if (window->renderer() != windowRenderer_ || !windowPainter_ || windowPainter_->width() != window->width() ||
        windowPainter_->height() != window->height()) {
        windowRenderer_ = window->renderer();
        windowPainter_ = std::make_unique<Painter>(windowRenderer_, window->width(), window->height());
    }
    drawFrame(*windowPainter_);
    ++framesDrawn_;
}

// The surface stays owned by this system and is reused: the next offscreen frame overwrites it and
// a change of screen size frees it, so callers must not free it.
SDL_Surface* RenderSystem::drawOffscreen() {
    const Platform& p = Platform::get();
    int w = std::max(1, p.screenWidth()), h = std::max(1, p.screenHeight());
    if (!offscreen_ || offscreen_->w != w || offscreen_->h != h) {
        offscreenPainter_.reset();
        if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
        if (offscreen_) SDL_FreeSurface(offscreen_);
        // Cleared so that the single check below catches both failures, a missing surface and a
        // missing renderer.
        offscreenRenderer_ = nullptr;
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (offscreen_) offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreen_);
        if (!offscreenRenderer_) {
            Console::error(std::string("The offscreen picture cannot be made: ") + SDL_GetError());
            if (offscreen_) SDL_FreeSurface(offscreen_);
            // Left null so that the next call starts the creation again.
            offscreen_ = nullptr;
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(offscreenRenderer_, SDL_BLENDMODE_BLEND);
        offscreenPainter_ = std::make_unique<Painter>(offscreenRenderer_, w, h);
    }
    drawFrame(*offscreenPainter_);
    ++framesDrawn_;
    return offscreen_;
}

// Reads the picture back from the window's renderer when there is one and otherwise draws
// offscreen. On failure it returns false with the reason in error.
bool RenderSystem::saveScreenshot(const std::string& file, std::string& error) {
    std::error_code ec;
    std::filesystem::path target(file);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    Window* window = Window::current();
    SDL_Surface* picture = nullptr;
    // True only for the surface made here for the window; the offscreen one must survive for later
    // frames.
    bool owned = false;
    if (window && window->renderer()) {
        // Drawn again now: between frames the window's back buffer has already been shown and cleared.
        draw(*Engine::current());
        int w = window->width(), h = window->height();
        picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        owned = true;
        // If the surface could not be made, the read is skipped and the null picture is handled
        // below.
        if (picture && SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) != 0) {
            error = std::string("the window cannot be read: ") + SDL_GetError();
            SDL_FreeSurface(picture);
            return false;
        }
    } else {
        picture = drawOffscreen();
    }
    if (!picture) {
        // A reason already present is kept, not overwritten.
        if (error.empty()) error = std::string("no picture: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(picture, file.c_str()) == 0;
    if (!ok) error = std::string("the PNG cannot be written: ") + IMG_GetError();
    if (owned) SDL_FreeSurface(picture);
    return ok;
}

}  // namespace kibo
