/*
 * Draws small scenes on a screen of known size and compares pixels, projected points, log messages
 * and loaded resources with values worked out by hand. Squares are placed in world units, and
 * test::pixelAt reads the drawn result at a screen position whose y grows upwards. The fixture
 * supplies a running engine and a camera; the resource tests start a second engine rooted at a
 * temporary folder and write their files there. No test here steps frames, so a change to the
 * scene has to show in the very next pixel read.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "engine/platform/Platform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteEffects.h"
#include "engine/runtime/Services.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using test::Rgba;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class DrawingTest : public ::testing::Test {
protected:
    // Must stay above the camera: members are built in declaration order, so the engine is already
    // running when makeScreen adds its camera to the scene.
    test::TestEngine t;
    // 1920x1080 with orthographic size 5.4: 100 pixels per world unit, the origin at (960, 540).
    Camera* camera = test::makeScreen(1920, 1080);
};

// Two squares, A and B, that differ in layer, order and depth, and which of them must be visible
// where they overlap.
struct OrderCase {
    const char* name;
    std::string layerA;
    int orderA;
    float zA;
    std::string layerB;
    int orderB;
    float zB;
    bool aOnTop;
};

// A is red, B is green, and both cover the screen centre, so the one pixel there tells which was
// drawn last. B is created second, which is why the case with equal keys expects B.
TEST_F(DrawingTest, OverlappingSpritesDrawByLayerThenOrderThenDepth) {
    const OrderCase cases[] = {
        {"higher layer wins over order", "Layer2", -5, 0, "Layer1", 50, 0, true},
        {"Default loses to any numbered layer", "Default", 100, 0, "Layer1", 0, 0, false},
        {"same layer, higher order on top", "Layer1", 3, 0, "Layer1", 2, 0, true},
        {"same layer and order, nearer z on top", "Layer1", 0, -1, "Layer1", 0, 1, true},
        {"all equal, the later one on top", "Layer1", 0, 0, "Layer1", 0, 0, false},
        {"last layer above Layer20", "UI99", 0, 0, "Layer20", 999, 0, true},
    };
    for (const auto& c : cases) {
        SpriteRenderer* a = test::makeSquare("A", kRed, {0, 0, c.zA}, 2, c.layerA, c.orderA);
        SpriteRenderer* b = test::makeSquare("B", kGreen, {0, 0, c.zB}, 2, c.layerB, c.orderB);
        Rgba expected = c.aOnTop ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
        EXPECT_EQ(test::pixelAt(960, 540), expected) << c.name;
        // Both squares go before the next case; left alive, they would still cover the centre and
        // could decide its pixel.
        SceneObject::destroyNow(&a->sceneObject());
        SceneObject::destroyNow(&b->sceneObject());
    }
}

TEST_F(DrawingTest, SpriteCoversItsSizeAroundThePivotAtOneHundredPixelsPerUnit) {
    // The centre lands at 960 + 100 = 1060 and 540 + 100 = 640, and half of one unit is 50 pixels.
    // The three black samples lie 5 pixels beyond the left, right and top edges, so a wrong size,
    // pivot or scale shows up.
    test::makeSquare("Square", kBlue, {1, 1, 0}, 1);  // covers x 1010..1110, y 590..690
    EXPECT_EQ(test::pixelAt(1060, 640), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(test::pixelAt(1005, 640), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(test::pixelAt(1115, 640), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(test::pixelAt(1060, 695), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawingTest, ColourAlphaBlendsAndInactiveOrDisabledDrawNothing) {
    SpriteRenderer* r = test::makeSquare("Half", Color{1, 1, 1, 0.5f}, {0, 0, 0}, 2);
    Rgba p = test::pixelAt(960, 540);
    // White at alpha 0.5 over black gives 0.5 * 255 = 127.5; the tolerance allows for rounding in
    // the blend.
    EXPECT_NEAR(p[0], 128, 2);
    r->setEnabled(false);
    EXPECT_EQ(test::pixelAt(960, 540), (Rgba{0, 0, 0, 255}));
    // Enabled again before the object is deactivated, so the second black pixel can come from the
    // inactive object alone.
    r->setEnabled(true);
    r->sceneObject().setActive(false);
    EXPECT_EQ(test::pixelAt(960, 540), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawingTest, CameraConvertsBetweenWorldAndScreenInItsViewport) {
    // 960 + 2 * 100 = 1160 and 540 - 1 * 100 = 440. The way back takes the top left corner: (0 -
    // 960) / 100 = -9.6 and (1080 - 540) / 100 = 5.4.
    Vec3 s = camera->worldToScreenPoint({2, -1, 0});
    EXPECT_NEAR(s.x, 1160, 1e-3);
    EXPECT_NEAR(s.y, 440, 1e-3);
    Vec3 w = camera->screenToWorldPoint({0, 1080, 10});
    EXPECT_NEAR(w.x, -9.6, 1e-4);
    EXPECT_NEAR(w.y, 5.4, 1e-4);
    // A letterboxed viewport keeps the world picture inside it.
    Platform::get().setScreenSize(2400, 1080);
    // The viewport now spans x 240 to 2160, which is 1920 pixels wide with its centre at 1200. The
    // height is unchanged, so the scale stays 1080 / (2 * 5.4) = 100 pixels per unit and x 240
    // maps to the old left edge, -9.6.
    camera->rect = {0.1f, 0, 0.8f, 1};
    s = camera->worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 1200, 1e-3);
    EXPECT_NEAR(camera->pixelsPerUnit(), 100, 1e-3);
    w = camera->screenToWorldPoint({240, 0, 0});
    EXPECT_NEAR(w.x, -9.6, 1e-4);
    // The screen projection other modules use goes through the main camera.
    EXPECT_NEAR(worldToScreen({0, 0, 0}).x, 1200, 1e-3);
    EXPECT_NEAR(screenPointToRay({240, 0}).origin.y, -5.4, 1e-4);
}

// The viewport covers y 150 to 1050 of 1200, leaving bars of 150 pixels below and above. The blue
// background must fill the viewport without reaching the bars, where the samples at 100 and 1100
// lie.
TEST_F(DrawingTest, OutsideTheViewportTheScreenStaysBlack) {
    Platform::get().setScreenSize(1600, 1200);
    camera->rect = {0, 0.125f, 1, 0.75f};
    camera->backgroundColor = kBlue;
    EXPECT_EQ(test::pixelAt(800, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(test::pixelAt(800, 1100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(test::pixelAt(800, 600), (Rgba{0, 0, 255, 255}));
}

TEST_F(DrawingTest, EffectsChangeThePicture) {
    SpriteRenderer* r = test::makeSquare("Lamp", Color::white(), {0, 0, 0}, 2);
    auto* rgb = r->sceneObject().addComponent<SpriteRGBTintEffect>();
    // This tint is added to the colour, not multiplied: 1 - 0.4 = 0.6 gives 153, 1 - 0.7 = 0.3
    // gives about 77, and 1 - 1 gives 0.
    rgb->tintColor = {-0.4f, -0.7f, -1.0f, 1.0f};
    Rgba p = test::pixelAt(960, 540);
    EXPECT_NEAR(p[0], 153, 1);
    EXPECT_NEAR(p[1], 77, 1);
    EXPECT_EQ(p[2], 0);
    // Removed before the gray part, whose expected values assume that no additive tint is left on
    // the sprite.
    SceneObject::destroyNow(rgb);

    // The renderer's own colour is applied after the gray step. Were it applied before, the red
    // channel would come out near 76, the gray of red, instead of 255.
    r->setColor(kRed);  // colour modulation: pure red
    r->setSharedMaterial(Material::load(kGrayScaleShader));
    r->material()->setFloat(kEffectAmount, 1);
    p = test::pixelAt(960, 540);
    EXPECT_NEAR(p[0], 255, 1);  // the sprite is white, so gray of white stays white; tint still applies
    r->setColor(Color::white());
    // This effect works the other way round from setColor: its red goes in before the gray step.
    // With an amount of 0 the pixel stays pure red; with 1 it turns into equal channels of about
    // 0.3 * 255 = 76.
    auto* tint = r->sceneObject().addComponent<SpriteTintEffect>();
    tint->tintColor = kRed;
    r->material()->setFloat(kEffectAmount, 0);
    EXPECT_EQ(test::pixelAt(960, 540), (Rgba{255, 0, 0, 255}));
    r->material()->setFloat(kEffectAmount, 1);
    p = test::pixelAt(960, 540);
    EXPECT_NEAR(p[0], 76, 1);  // gray of red
    EXPECT_EQ(p[0], p[1]);
}

// The sprite starts on Layer1, so index 0 afterwards shows that an unknown name moves it to
// Default and does not leave it on its previous layer. The green square on Layer1 then covers it.
TEST_F(DrawingTest, UnknownLayerIsReportedAndDrawnOnDefault) {
    SpriteRenderer* r = test::makeSquare("Lost", kRed, {0, 0, 0}, 2, "Layer1");
    r->setSortingLayerName("NoSuchLayer");
    EXPECT_TRUE(t.logged("Sorting layer \"NoSuchLayer\" does not exist"));
    EXPECT_EQ(r->sortingLayerIndex(), 0);
    test::makeSquare("Front", kGreen, {0, 0, 0}, 2, "Layer1");
    EXPECT_EQ(test::pixelAt(960, 540), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(SortingLayers::indexOf("Layer2"), 2);
}

TEST_F(DrawingTest, LineRendererDrawsAlongItsPoints) {
    Ref<SceneObject> o = SceneObject::create("Line");
    auto* line = o->addComponent<LineRenderer>();
    // The line runs 4 units to the right and then 2 up. A width of 0.2 is 20 pixels, so the first
    // leg covers y 530 to 550 and (960, 600) stays black, while (1160, 640) is the middle of the
    // second leg.
    line->positions = {{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    line->startWidth = line->endWidth = 0.2f;
    line->setColor(kGreen);
    EXPECT_EQ(test::pixelAt(960, 540), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(test::pixelAt(1160, 640), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(test::pixelAt(960, 600), (Rgba{0, 0, 0, 255}));
}

// Two objects name the same missing sprite, yet the log may hold one message for it. The scene
// must still load, with both renderers drawing nothing.
TEST_F(DrawingTest, MissingSpriteIsReportedOnceAndDrawsNothing) {
    test::TempDir dir;
    test::writeFile(dir.path() / "scenes" / "Broken.json", R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "nope/missing"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "nope/missing"}]}]})");
    // Declared after the folder, so it is destroyed first and its root outlives it.
    test::TestEngine other(dir.path());
    ASSERT_TRUE(other.engine().loadSceneNow("Broken"));
    EXPECT_EQ(other.count("Sprite \"nope/missing\" not found"), 1);
    test::makeScreen(64, 64);
    EXPECT_EQ(test::pixelAt(32, 32), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawingTest, SpritesLoadFromPngOnceWithTheirSettings) {
    test::TempDir dir;
    test::TestEngine other(dir.path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // The folder has to exist before saving, because IMG_SavePNG creates the file but no
    // directories.
    std::filesystem::create_directories(dir.path() / "resources" / "pics");
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "resources" / "pics" / "bar.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The settings sit beside the picture under its full file name plus .json. They are written
    // before the first load because later loads return the same sprite object.
    test::writeFile(dir.path() / "resources" / "pics" / "bar.png.json", R"({"pivot": [0, 1]})");
    SpritePtr a = Sprite::load("pics/bar");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, Sprite::load("pics/bar.png"));
    EXPECT_EQ(a->name(), "bar");
    // 50 pixels make 0.5 units, so a sprite whose settings name no scale uses 100 pixels per unit.
    EXPECT_NEAR(a->size().x, 0.5, 1e-6);
    EXPECT_EQ(a->pivot(), (Vec2{0, 1}));
    EXPECT_FALSE(Sprite::load("../outside"));
}

TEST_F(DrawingTest, AtlasesHandOutTheSpritesOfTheirFolder) {
    test::TempDir dir;
    test::TestEngine other(dir.path());
    // The picture's content does not matter here, just its size of 4 pixels and its file names.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    std::filesystem::create_directories(dir.path() / "resources" / "Pages");
    for (const char* name : {"2-3", "4-5"}) IMG_SavePNG(s, (dir.path() / "resources" / "Pages" / (std::string(name) + ".png")).c_str());
    SDL_FreeSurface(s);
    auto atlas = SpriteAtlas::load("Pages");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"2-3", "4-5"}));
    SpritePtr page = atlas->getSprite("4-5");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pixelWidth(), 4);
    EXPECT_FALSE(atlas->getSprite("6-7"));
    // The path leads back to a page that exists, but an atlas answers to the plain names it lists
    // and not to paths.
    EXPECT_FALSE(atlas->getSprite("../Pages/2-3"));
    EXPECT_FALSE(SpriteAtlas::load("NoSuchAtlas"));
    EXPECT_TRUE(other.logged("Sprite atlas \"NoSuchAtlas\" not found"));
    // Unloading: once nobody holds a sprite, the next load reads the file again.
    std::uint64_t id = page->id();
    // The variable page is the last holder. The new id shows that neither the atlas nor a cache
    // keeps an unused sprite alive; the old id must be read before this reset.
    page.reset();
    EXPECT_NE(atlas->getSprite("4-5")->id(), id);
}

TEST_F(DrawingTest, ScreenshotSavesThePictureOfTheFrame) {
    test::makeSquare("Square", kRed, {0, 0, 0}, 2);
    test::TempDir dir;
    std::string error;
    // The folder "shots" does not exist yet, so saveScreenshot has to create it.
    auto file = dir.path() / "shots" / "frame.png";
    ASSERT_TRUE(saveScreenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1920);
    EXPECT_EQ(png->h, 1080);
    EXPECT_EQ(test::pixelOf(png, 960, 540), (Rgba{255, 0, 0, 255}));
    SDL_FreeSurface(png);
    // A plain file stands where a folder is needed, so saving fails whatever the user's
    // permissions are, and the reason must arrive in error.
    test::writeFile(dir.path() / "blocker", "a file, not a folder");
    EXPECT_FALSE(saveScreenshot(dir.path() / "blocker" / "x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
