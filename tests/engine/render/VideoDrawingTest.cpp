// Video displays are drawn by the drawing stage: over the main camera's viewport, or in their
// interface element's rectangle.

#include "tests/engine/video/VideoTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/render/VideoDisplayRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/Drawing.h"

namespace kibo::test {
namespace {

using VideoDrawing = VideoTest;

bool yellow(Rgba p) { return p[0] > 200 && p[1] > 200 && p[2] < 80; }

TEST_F(VideoDrawing, TheDisplayShowsThePictureTintedByItsColour) {
    Camera* camera = makeScreen(320, 240);
    camera->rect = {0, 0.125f, 1, 0.75f};
    auto screen = SceneObject::create("screen");
    auto* video = screen->addComponent<VideoPlayer>();
    video->url = "mute.mp4";
    video->playOnAwake = true;
    auto* display = screen->addComponent<VideoDisplay>();
    engine.frames(3);
    ASSERT_TRUE(display->frame());
    EXPECT_TRUE(yellow(pixelAt(160, 120)));
    EXPECT_FALSE(yellow(pixelAt(160, 10)));  // outside the viewport
    display->setColor({0, 0, 0, 1});
    EXPECT_EQ(pixelAt(160, 120), (Rgba{0, 0, 0, 255}));

    // Inside an interface element: only its rectangle.
    display->setColor({1, 1, 1, 1});
    auto canvas = SceneObject::create("canvas");
    canvas->addComponent<Canvas>();
    screen->setParent(canvas.get());
    auto* rt = screen->addComponent<RectTransform>();
    rt->sizeDelta = {480, 270};  // 80x45 pixels at this screen's scale (1/6)
    rt->setAnchoredPosition({0, 0});
    EXPECT_TRUE(yellow(pixelAt(160, 120)));
    EXPECT_FALSE(yellow(pixelAt(160, 160)));
}

}  // namespace
}  // namespace kibo::test

namespace kibo::test {
namespace {

TEST_F(VideoDrawing, ADisplayWithItsOwnRendererSitsInItsSortingLayer) {
    makeScreen(320, 180);
    auto screen = SceneObject::create("screen");
    auto* video = screen->addComponent<VideoPlayer>();
    video->url = "mute.mp4";
    video->playOnAwake = true;
    screen->addComponent<VideoDisplay>();
    auto* renderer = screen->addComponent<VideoDisplayRenderer>();
    renderer->setSortingLayerName("Layer5");
    engine.frames(3);
    // A 16:9 picture fills a 16:9 box of the camera's whole view.
    EXPECT_EQ(renderer->fittedSize(640, 360), (Vec2{19.2f, 10.8f}));
    EXPECT_EQ(renderer->fittedSize(360, 360), (Vec2{10.8f, 10.8f}));
    EXPECT_TRUE(yellow(pixelAt(40, 90)));
    // A cover on a higher layer hides it, one on a lower layer does not.
    makeSquare("cover", {0, 0, 1, 1}, {-6, 0, 0}, 3.0f, "Layer20");
    makeSquare("under", {0, 1, 0, 1}, {6, 0, 0}, 3.0f, "Layer1");
    EXPECT_EQ(pixelAt(40, 90), (Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(yellow(pixelAt(280, 90)));
}

}  // namespace
}  // namespace kibo::test
