#pragma once
// The drawing stage: every camera in depth order draws the world renderers sorted by layer and order
// into its viewport (bars outside the viewports stay black), then the screen overlays are drawn. In a
// window this happens every frame; a headless run draws only into an offscreen picture on request
// (screenshots, benchmarks).

#include <SDL2/SDL.h>

#include <memory>

#include "engine/core/EngineSystem.h"

namespace kibo {

class Painter;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    int order() const override { return 0; }
    void draw(Engine& engine) override;

    // Draws the current state into an offscreen picture of the screen's size and returns it (owned
    // by the system, valid until the next call); nullptr when it cannot be made.
    SDL_Surface* drawOffscreen();
    // Draws one frame with a painter (the window's or an offscreen one).
    static void drawFrame(Painter& painter);
    // Saves what the current frame shows as PNG.
    bool saveScreenshot(const std::string& file, std::string& error);

    static RenderSystem* current();
    std::size_t framesDrawn() const { return framesDrawn_; }

private:
    std::unique_ptr<Painter> windowPainter_;
    SDL_Renderer* windowRenderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* offscreenRenderer_ = nullptr;
    std::unique_ptr<Painter> offscreenPainter_;
    std::size_t framesDrawn_ = 0;
};

}  // namespace kibo
