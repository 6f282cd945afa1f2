#pragma once
// The surface a video is shown on: the picture of a VideoPlayer (the one set in `player`, else the
// one on the same object), multiplied by `color`. Drawing belongs to the renderer, which installs a
// drawer; the video system calls it once a frame, in the draw stage, for every active display.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoFrame.h"

namespace kibo {

class VideoPlayer;

class VideoDisplay : public Component, public Colorable {
    KIBO_COMPONENT(VideoDisplay)
public:
    using Drawer = std::function<void(const VideoDisplay&)>;

    Ref<VideoPlayer> player;
    Color tint{1, 1, 1, 1};

    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }

    const VideoPlayer* source() const;
    // The picture to show, none while nothing is on display.
    std::shared_ptr<const VideoFrame> frame() const;
    // Changes whenever another picture goes on display (or the picture goes away).
    std::uint64_t frameCount() const;

    static void setDrawer(Drawer drawer);
    static const Drawer& drawer();
};

}  // namespace kibo
