// The player component on a scene object and the display surface the renderer draws.

#include "tests/engine/video/VideoTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"

namespace kibo::test {
namespace {

using Components = VideoTest;

TEST_F(Components, OpensItsUrlAndFeedsTheDisplayAndTheDrawer) {
    std::vector<std::uint64_t> drawn;
    VideoDisplay::setDrawer([&](const VideoDisplay& d) { drawn.push_back(d.frameCount()); });

    auto screen = SceneObject::create("screen");
    auto* video = screen->addComponent<VideoPlayer>();
    video->url = "segments.mp4";
    video->playOnAwake = true;
    auto* display = screen->addComponent<VideoDisplay>();
    display->setColor({0, 0, 0, 1});

    engine.frames(3);
    EXPECT_TRUE(video->media().isPlaying());
    // No player was assigned to this display, so it has to find the one on its own scene object.
    EXPECT_EQ(display->source(), video);
    EXPECT_EQ(display->frame(), video->media().frame());
    EXPECT_EQ(hueOf(display->frame()), Hue::Red);
    EXPECT_EQ(display->color(), Color(0, 0, 0, 1));
    ASSERT_FALSE(drawn.empty());
    // The last count drawn equals the player's current count, which holds only if drawing comes
    // after the player has advanced in the same frame.
    EXPECT_EQ(drawn.back(), video->media().frameCount());

    // A display elsewhere, pointed at the player.
    auto other = SceneObject::create("other");
    auto* remote = other->addComponent<VideoDisplay>();
    remote->player = video;
    EXPECT_EQ(remote->frame(), video->media().frame());

    // With the second display inactive, one frame must add exactly one draw.
    std::size_t before = drawn.size();
    other->setActive(false);
    engine.frames(1);
    EXPECT_EQ(drawn.size(), before + 1);
    // The drawer is shared by all displays and captures the local vector by reference, so it has
    // to be removed before the vector goes out of scope.
    VideoDisplay::setDrawer(nullptr);
}

}  // namespace
}  // namespace kibo::test
