// Every packaged video opens and plays in the engine: the lesson videos of the play lists, the logo,
// the intro and the outros, as title cards of 640x360 with a sound track.

#include "tests/engine/video/VideoTestSupport.h"

#include <set>

namespace kibo::test {
namespace {

std::filesystem::path productRaw() { return std::filesystem::path(KIBO_SOURCE_DIR) / "content/raw"; }

TEST(ProductVideos, TheNamesThePlayListsAndOutrosAskForAreThere) {
    std::set<std::string> wanted = {"logo.mp4", "intro.mp4"};
    for (const char* lesson : {"cap1part1", "cap1part2", "cap2part1", "cap3part1", "cap3part2", "cap4part1",
                               "cap5part1", "cap5part2", "cap6part1", "cap7part1", "cap7part2", "cap8part1"})
        wanted.insert(std::string(lesson) + ".mp4");
    // Eight chapters with two outcomes each give sixteen outro names, from c1o1g.mp4 to c8o1b.mp4.
    // With the logo, the intro and the twelve lessons the set holds 30 names.
    for (int chapter = 1; chapter <= 8; ++chapter)
        for (const char* outcome : {"g", "b"}) wanted.insert("c" + std::to_string(chapter) + "o1" + outcome + ".mp4");
    for (const std::string& name : wanted) EXPECT_TRUE(std::filesystem::is_regular_file(productRaw() / name)) << name;
}

TEST(ProductVideos, EachOpensWithPictureAndSound) {
    TestEngine engine;
    // Has to come before the first open, which passes a bare file name for the player to look up
    // in this folder.
    Platform::get().setRawAssetFolder(productRaw());
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(productRaw())) {
        if (entry.path().extension() != ".mp4") continue;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++count;
        // A fresh player and log for each file, so the count of exactly one first-frame event
        // cannot include an event from the previous video.
        MediaPlayer player;
        EventLog log;
        log.watch(player, engine);
        player.open(name);
        engine.frames(2);
        ASSERT_EQ(log.firstFrame.size(), 1u);
        EXPECT_EQ(player.width(), 640);
        EXPECT_EQ(player.height(), 360);
        EXPECT_NE(player.audioStream(), nullptr);
        EXPECT_GE(player.duration(), 2.5);
        EXPECT_LE(player.duration(), 8.0);
        EXPECT_LT(entry.file_size(), 200u * 1024);
    }
    // Without this, a folder holding no .mp4 would pass, since the loop would check nothing.
    EXPECT_GT(count, 0);
    Platform::reset();
}

}  // namespace
}  // namespace kibo::test
