#pragma once
// The drawing stage: every camera in depth order draws the world renderers sorted by layer and order
// into its viewport (bars outside the viewports stay black), then video displays (in their element's
// rectangle, else over the main camera's viewport), then the screen overlays. In a
// window this happens every frame; a headless run draws only into an offscreen picture on request
// (screenshots, benchmarks).

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/EngineSystem.h"

namespace kibo {

class Painter;
class Sprite;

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
    void drawFrame(Painter& painter);
    // Saves what the current frame shows as PNG.
    bool saveScreenshot(const std::string& file, std::string& error);

    static RenderSystem* current();
    std::size_t framesDrawn() const { return framesDrawn_; }

private:
    void drawVideos(Painter& painter);
    struct VideoPicture {
        std::uint64_t frameCount = 0;
        std::shared_ptr<Sprite> sprite;
        std::uint64_t lastDrawn = 0;
    };
    std::map<const void*, VideoPicture> videos_;
    std::uint64_t videoPass_ = 0;
    std::unique_ptr<Painter> windowPainter_;
    SDL_Renderer* windowRenderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* offscreenRenderer_ = nullptr;
    std::unique_ptr<Painter> offscreenPainter_;
    std::size_t framesDrawn_ = 0;
};

}  // namespace kibo
