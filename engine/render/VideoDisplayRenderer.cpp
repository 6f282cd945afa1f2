/*
 * Keeps a sprite of the current frame of the VideoDisplay beside it and draws that fitted into
 * `size`. `draw` fetches the frame and converts it again only when the display's frame count has
 * moved on, so a paused picture costs no copying.
 */
#include "engine/render/VideoDisplayRenderer.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"
#include "engine/render/Painter.h"
#include "engine/video/VideoDisplay.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(VideoDisplayRenderer, "VideoDisplayRenderer")
void VideoDisplayRenderer::describe(TypeBuilder<VideoDisplayRenderer>& t) {
    t.base<Renderer>().field("size", &VideoDisplayRenderer::size);
}

SpritePtr spriteOfVideoFrame(const VideoFrame& frame) {
    // The factors are widened before multiplying so that large dimensions do not overflow an int.
    // A 1920 x 1080 frame needs 8,294,400 bytes.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgba.size() < static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Console::error(std::string("The video picture cannot be drawn: ") + SDL_GetError());
        return nullptr;
    }
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // Copied row by row because the surface's pitch may be larger than the tightly packed rows of
    // the frame.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    frame.rgba.data() + static_cast<std::size_t>(y) * row, row);
    return Sprite::fromSurface("video", surface);
}

const VideoDisplay* VideoDisplayRenderer::display() const { return getComponent<VideoDisplay>(); }

Vec2 VideoDisplayRenderer::fittedSize(int width, int height) const {
    if (width <= 0 || height <= 0 || size.x <= 0 || size.y <= 0) return {0, 0};
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // In 19.2 x 10.8, a 640 x 480 picture is limited by height and becomes 14.4 x 10.8, while a
    // 2000 x 1000 one is limited by width and becomes 19.2 x 9.6.
    if (size.x / size.y > aspect) return {size.y * aspect, size.y};
    return {size.x, size.x / aspect};
}

std::optional<Rect> VideoDisplayRenderer::worldBounds() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // Uses the whole box rather than the fitted picture, so the bounds do not depend on a frame
    // being there. Rotation is not considered.
    float w = size.x * s.x, h = size.y * s.y;
    return Rect{p.x - w / 2, p.y - h / 2, w, h};
}

void VideoDisplayRenderer::draw(Painter& painter) {
    const VideoDisplay* source = display();
    if (!source) return;
    std::shared_ptr<const VideoFrame> frame = source->frame();
    if (!frame) {
        // Dropping the sprite makes the next frame convert afresh, even if the count has not
        // changed since.
        picture_.reset();
        return;
    }
    if (!picture_ || source->frameCount() != pictureCount_) {
        picture_ = spriteOfVideoFrame(*frame);
        pictureCount_ = source->frameCount();
    }
    // After a failed conversion `picture_` is empty, so the next draw tries again.
    if (!picture_) return;
    SpriteDraw how;
    how.color = source->color();
    how.size = fittedSize(frame->width, frame->height);
    painter.drawSprite(*picture_, transform(), how);
}

}  // namespace kibo
