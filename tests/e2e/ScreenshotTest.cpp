#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/Drawing.h"
#include "tests/support/TestEngine.h"

namespace {

using kibo::test::Rgba;

// Runs the program headless on the demo scene; returns its exit status.
int runDemo(const kibo::test::TempDir& dir, const std::string& size, const std::string& extra) {
    std::string command = std::string(KIBO_BINARY) + " --headless --scene Demo --max-frames 4 --window-size " + size +
                          " --data-dir " + (dir.path() / "data").string() + " --documents-dir " + (dir.path() / "docs").string() +
                          " --content " + KIBO_SOURCE_DIR + "/content " + extra + " > " + (dir.path() / "out.txt").string() +
                          " 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool black(Rgba p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

TEST(ScreenshotTest, DemoIsDrawnInLayerOrderAndLetterboxedToSixteenByNine) {
    kibo::test::TempDir dir;
    auto shot = [&](const std::string& name) { return (dir.path() / name).string(); };
    ASSERT_EQ(runDemo(dir, "2400x1080", "--screenshot 2:" + shot("wide.png") + " --screenshot 3:" + shot("wide3.png")), 0);
    ASSERT_EQ(runDemo(dir, "1600x1200", "--screenshot 2:" + shot("tall.png")), 0);

    SDL_Surface* wide = IMG_Load(shot("wide.png").c_str());
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->w, 2400);
    EXPECT_EQ(wide->h, 1080);
    // Bars of 240 pixels left and right; the picture between them.
    EXPECT_TRUE(black(kibo::test::pixelOf(wide, 100, 540)));
    EXPECT_TRUE(black(kibo::test::pixelOf(wide, 2300, 540)));
    EXPECT_FALSE(black(kibo::test::pixelOf(wide, 260, 540)));
    // The cloud (Layer2) covers the sun (Layer1) where they overlap; the sky (Default) is behind both.
    Rgba cloud = kibo::test::pixelOf(wide, 1660, 790);  // inside both the sun and the cloud
    EXPECT_GT(cloud[2], 200) << "the sun's yellow shows through";
    Rgba sun = kibo::test::pixelOf(wide, 1660, 900);  // the sun above the cloud's edge
    EXPECT_LT(sun[2], 120);
    EXPECT_GT(sun[0], 200);
    SDL_FreeSurface(wide);
    EXPECT_TRUE(std::filesystem::exists(shot("wide3.png")));

    SDL_Surface* tall = IMG_Load(shot("tall.png").c_str());
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->h, 1200);
    // Bars of 150 pixels above and below.
    EXPECT_TRUE(black(kibo::test::pixelOf(tall, 800, 50)));
    EXPECT_TRUE(black(kibo::test::pixelOf(tall, 800, 1150)));
    EXPECT_FALSE(black(kibo::test::pixelOf(tall, 800, 160)));
    SDL_FreeSurface(tall);
}

TEST(ScreenshotTest, MalformedRequestsAreRefusedAndUnreachedFramesReported) {
    kibo::test::TempDir dir;
    EXPECT_EQ(runDemo(dir, "640x360", "--screenshot nonsense"), 2);
    EXPECT_EQ(runDemo(dir, "640x360", "--screenshot 0:x.png"), 2);
    EXPECT_EQ(runDemo(dir, "640x360", "--screenshot 99:" + (dir.path() / "late.png").string()), 0);
    std::ifstream out(dir.path() / "out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("the run ended before that frame"), std::string::npos) << text;
}

}  // namespace
