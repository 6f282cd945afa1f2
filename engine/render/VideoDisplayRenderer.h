#pragma once
// Draws the picture of the VideoDisplay on the same object among the world's renderers (so the
// scene's sorting layers put it under the controls and under the loading screen): centred on the
// object, as large as fits in `size` world units with the picture's proportions kept, multiplied by
// the display's colour. Nothing is drawn while no picture is on display. A display with one of these
// is left out of the render system's pass that draws displays over the world.

#include <cstdint>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kibo {

class VideoDisplay;
struct VideoFrame;

// A sprite of a decoded picture (none for an empty or short one), for drawing it.
SpritePtr spriteOfVideoFrame(const VideoFrame& frame);

class VideoDisplayRenderer : public Renderer {
    KIBO_COMPONENT(VideoDisplayRenderer)
public:
    Vec2 size{19.2f, 10.8f};

    // The drawn rectangle for a picture of width x height pixels (world units, before the transform).
    Vec2 fittedSize(int width, int height) const;
    std::optional<Rect> worldBounds() const override;
    void draw(Painter& painter) override;

private:
    const VideoDisplay* display() const;

    SpritePtr picture_;
    std::uint64_t pictureCount_ = static_cast<std::uint64_t>(-1);
};

}  // namespace kibo
