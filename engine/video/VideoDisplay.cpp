/*
 * Finds the player behind a display afresh on each call and passes on its picture and count, or
 * null and 0 without a player. It also keeps the one drawer shared by all displays.
 */
#include "engine/video/VideoDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"

namespace kibo {
namespace {

VideoDisplay::Drawer& currentDrawer() {
    // Never freed, so the drawer stays valid even while other static objects are destroyed at
    // exit.
    static auto* drawer = new VideoDisplay::Drawer();
    return *drawer;
}

}  // namespace

KIBO_REGISTER_COMPONENT(VideoDisplay, "VideoDisplay")

void VideoDisplay::describe(TypeBuilder<VideoDisplay>& t) {
    t.field("player", &VideoDisplay::player).field("color", &VideoDisplay::tint);
}

const VideoPlayer* VideoDisplay::source() const {
    if (const VideoPlayer* p = player.get()) return p;
    return getComponent<VideoPlayer>();
}

std::shared_ptr<const VideoFrame> VideoDisplay::frame() const {
    const VideoPlayer* p = source();
    return p ? p->media().frame() : nullptr;
}

std::uint64_t VideoDisplay::frameCount() const {
    const VideoPlayer* p = source();
    return p ? p->media().frameCount() : 0;
}

void VideoDisplay::setDrawer(Drawer drawer) { currentDrawer() = std::move(drawer); }

const VideoDisplay::Drawer& VideoDisplay::drawer() { return currentDrawer(); }

}  // namespace kibo
