// The video module's part of the frame: players advance right after input, so that every component's
// update sees this frame's picture, time and events; displays are handed to the renderer's drawer.

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoDisplay.h"

namespace kibo {
namespace {

class VideoSystem : public EngineSystem {
public:
    int order() const override { return 100; }

    void readInput(Engine& engine) override { MediaPlayer::tickAll(engine.timeState().deltaTime); }

    void draw(Engine& engine) override {
        const VideoDisplay::Drawer& drawer = VideoDisplay::drawer();
        if (!drawer) return;
        for (VideoDisplay* display : engine.findObjectsOfType<VideoDisplay>())
            if (display->isActiveAndEnabled()) drawer(*display);
    }
};

const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<VideoSystem>(); });

}  // namespace
}  // namespace kibo
