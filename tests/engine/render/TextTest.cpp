/*
 * Checks text from font lookup through measuring and rasterising to a label drawn in the world.
 * Exact glyph sizes belong to the font, so the tests compare measurements with each other or with
 * limits rather than with fixed pixel counts. The same style goes through measure, bestFitSize and
 * render, which makes its wrap width and pixel size part of each result. The last tests cover text
 * assets and the shared loading entry for resources.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <nlohmann/json.hpp>

#include "engine/render/TextRaster.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

class TextTest : public ::testing::Test {
protected:
    test::TestEngine t;
    // Declared after the engine, so the font is loaded while the engine runs and released before
    // it ends.
    FontPtr font = Font::defaultFont();
};

TEST_F(TextTest, TheShippedFontHasEveryRomanianLetter) {
    ASSERT_TRUE(font);
    TTF_Font* face = font->face(32);
    ASSERT_TRUE(face);
    // These are ă, â, î, ș, ț and their capitals. The codes for ș and ț are the comma-below
    // letters, which Unicode keeps apart from the similar ones with a cedilla.
    for (Uint32 c : {0x103u, 0xE2u, 0xEEu, 0x219u, 0x21Bu, 0x102u, 0xC2u, 0xCEu, 0x218u, 0x21Au})
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << std::hex << c;
    // The descriptor the interface names reaches the same file.
    EXPECT_TRUE(Font::load("Fonts & Materials/LiberationSans SDF"));
}

TEST_F(TextTest, WrappingBreaksAtSpacesWithinTheWidth) {
    TextRasterStyle style;
    style.pixelSize = 20;
    TextMeasure one = TextRaster::measure(*font, "Vă rugăm să așteptați!", style);
    // Sixty percent of the unwrapped width cannot hold the sentence on one line, so it must break
    // at a space. Two lines are about twice as high as one, hence the factor 1.5.
    style.wrapWidth = one.width * 0.6f;
    TextMeasure wrapped = TextRaster::measure(*font, "Vă rugăm să așteptați!", style);
    EXPECT_LE(wrapped.width, style.wrapWidth);
    EXPECT_GT(wrapped.height, one.height * 1.5f);
    // No wrap width is set here; the newline alone makes the second line.
    TextMeasure lines = TextRaster::measure(*font, "a\nb", TextRasterStyle{});
    EXPECT_GT(lines.height, one.height * 1.5f);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    TextRasterStyle style;
    // A short text that fits at the upper limit gets that limit.
    EXPECT_EQ(TextRaster::bestFitSize(*font, "Da", style, {400, 200}, 10, 40), 40);
    style.wrapWidth = 200;
    std::string longText = "Un text destul de lung ca să nu încapă la mărimea cea mai mare";
    // The result must lie strictly between the limits, which shows that the height of 60 decided
    // it. The text is then measured at that size and one above: the first fits and the second does
    // not, so no larger neighbour was missed. The extra 0.5 allows for rounding.
    int size = TextRaster::bestFitSize(*font, longText, style, {200, 60}, 8, 60);
    EXPECT_GT(size, 8);
    EXPECT_LT(size, 60);
    style.pixelSize = size;
    TextMeasure m = TextRaster::measure(*font, longText, style);
    EXPECT_LE(m.height, 60.5f);
    style.pixelSize = size + 1;
    EXPECT_GT(TextRaster::measure(*font, longText, style).height, 60.5f);
    // Nothing fits: the minimum.
    EXPECT_EQ(TextRaster::bestFitSize(*font, longText, style, {5, 5}, 8, 60), 8);
}

TEST_F(TextTest, HugeTextIsCutToAPictureOfBoundedSize) {
    TextRasterStyle style;
    style.pixelSize = 400;
    // 8192 pixels shared by 300 letters leave about 27 for each, far less than a W at size 400, so
    // the limit really has to cut the picture.
    SurfacePtr s = TextRaster::render(*font, std::string(300, 'W'), style);
    ASSERT_TRUE(s);
    EXPECT_LE(s->w, 8192);
    // Empty text yields a null surface, so callers must test the result before using it.
    EXPECT_FALSE(TextRaster::render(*font, "", style));
}

TEST_F(TextTest, RichTextTagsAreNotShownAndLinksHaveAreas) {
    // Known tags vanish and keep their content, while the unknown <x> stays as ordinary text.
    // Passing false turns tag handling off.
    EXPECT_EQ(TextRaster::plainText("<b>Bun</b> <color=#FF0000>venit</color> <link=\"site\">aici</link> <x>"),
              "Bun venit aici <x>");
    EXPECT_EQ(TextRaster::plainText("<b>Bun</b>", false), "<b>Bun</b>");
    std::vector<TextLinkArea> links;
    TextRasterStyle style;
    // With left alignment the link's x is counted after the word "Vezi ", so it must be clearly
    // above 0. The link fits on one line and therefore has a single rectangle.
    style.alignment = TextAlignment::Left;
    SurfacePtr s = TextRaster::render(*font, "Vezi <link=\"support\">pagina</link>", style, &links);
    ASSERT_TRUE(s);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].id, "support");
    ASSERT_EQ(links[0].rects.size(), 1u);
    EXPECT_GT(links[0].rects[0].x, 20);
    EXPECT_LE(links[0].rects[0].x + links[0].rects[0].w, s->w);
}

TEST_F(TextTest, WorldTextDrawsInItsLayerAndReportsItsText) {
    test::makeScreen(400, 200, 1.0f);  // 100 pixels per unit
    Ref<SceneObject> o = SceneObject::create("Label");
    auto* text = o->addComponent<TextRenderer>();
    text->text = "ȘȚĂÎÂ";
    text->fontSize = 5;  // half a unit per em
    text->setColor({1, 1, 0, 1});
    SDL_Surface* frame = RenderSystem::current()->drawOffscreen();
    int yellow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            test::Rgba p = test::pixelOf(frame, x, y);
            // The threshold counts pixels that are almost pure yellow and passes over the darker,
            // blended edges of the letters.
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) {
                ++yellow;
                EXPECT_NEAR(x, 200, 110);
                EXPECT_NEAR(y, 100, 40);
            }
        }
    // Without this count an empty frame would pass, since the position checks run just for yellow
    // pixels.
    EXPECT_GT(yellow, 100);
    nlohmann::json state;
    text->describeState(state);
    EXPECT_EQ(state["text"], "ȘȚĂÎÂ");
}

TEST_F(TextTest, TextResourcesLoadOnceAndMissingOnesAreReported) {
    test::TempDir dir;
    test::TestEngine other(dir.path());
    test::writeFile(dir.path() / "resources" / "config" / "cfg.json", "{\"a\": 1}");
    auto a = TextAsset::load("config/cfg");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "{\"a\": 1}");
    EXPECT_EQ(a, TextAsset::load("config/cfg.json"));
    // The silent lookup comes first: load logs the same name, and after that the check for an
    // empty log could no longer tell the two calls apart.
    EXPECT_FALSE(TextAsset::tryLoad("config/none"));
    EXPECT_FALSE(other.logged("config/none"));
    EXPECT_FALSE(TextAsset::load("config/none"));
    EXPECT_FALSE(Font::load("fonts/none"));
    EXPECT_TRUE(other.logged("Text resource \"config/none\" not found"));
    EXPECT_TRUE(other.logged("Font \"fonts/none\" not found"));
}

}  // namespace

namespace {

// The type argument picks the loader, and a missing resource comes back as null here just as it
// does from the type's own load.
TEST_F(TextTest, ResourcesOfEveryKindLoadThroughOneEntry) {
    EXPECT_TRUE(Resources::load<Sprite>("Demo/sun"));
    EXPECT_TRUE(Resources::load<Font>("Fonts & Materials/LiberationSans SDF"));
    EXPECT_FALSE(Resources::load<TextAsset>("no/such/text"));
}

}  // namespace
