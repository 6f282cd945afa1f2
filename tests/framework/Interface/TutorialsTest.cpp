/*
 * Opens the tutorial screen with a chosen chapter and checks which picture shows, which
 * instruction is spoken and which game a tap opens. The chapter comes from the static
 * ActionList::currentChapterIndex, which has to be set before the scene starts.
 */
#include "game/Interface/Tutorials.h"

#include <vector>

#include "engine/audio/WavWriter.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundLayer.h"
#include "tests/framework/Interface/InterfaceFixture.h"

using namespace KiboUtils::Interface::test;
using KiboUtils::Sound::SoundManager;

namespace {

class TutorialsTest : public InterfaceFixture {
protected:
    // Pictures and clips are listed in chapter order, and each picture is a child of the screen,
    // named by its full path.
    TutorialsTest() {
        for (int c = 1; c <= 3; ++c) writeClip("Tutorials/cerinta" + std::to_string(c));
        scene("Tutorials", R"({"objects":[{"name":"Screen","components":[{"type":"Tutorials",
            "cerinte":["Tutorials/cerinta1","Tutorials/cerinta2","Tutorials/cerinta3"],
            "images":["Screen/Pic1","Screen/Pic2","Screen/Pic3"]}],
            "children":[{"name":"Pic1"},{"name":"Pic2"},{"name":"Pic3"}]}]})");
        emptyScene("cap3game1");
    }
    // The buffer holds 48000 × 2 channels × 2 s = 192000 floats; write() is given frames, so the
    // size is halved to 96000. A failed ASSERT leaves only this helper, and the constructor goes
    // on.
    void writeClip(const std::string& path) {
        std::filesystem::path file = dir.path() / "resources" / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        kibo::WavWriter writer;
        std::string error;
        ASSERT_TRUE(writer.open(file, 48000, 2, error)) << error;
        std::vector<float> samples(48000 * 2 * 2, 0.1f);  // two seconds
        writer.write(samples.data(), samples.size() / 2);
        ASSERT_TRUE(writer.close());
    }
};

TEST_F(TutorialsTest, TheChosenChaptersPictureAndInstructionShowAndATapStartsItsFirstGame) {
    // The index counts from zero: 2 picks Pic3, cerinta3 and cap3game1.
    ActionList::currentChapterIndex = 2;
    start("Tutorials");
    EXPECT_FALSE(find("Screen/Pic1")->activeSelf());
    EXPECT_FALSE(find("Screen/Pic2")->activeSelf());
    EXPECT_TRUE(find("Screen/Pic3")->activeSelf());
    auto playing = SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->Name(), "cerinta3");
    EXPECT_TRUE(playing[0]->isPlaying());
    // A tap anywhere, while the instruction still plays, starts the game; further taps change nothing.
    tapAt({7, 4});
    tapAt({-7, -4});
    waitFor("cap3game1");
    EXPECT_EQ(t->count("Loading:cap3game1"), 1);
}

TEST_F(TutorialsTest, AChapterWithoutATutorialShowsNothingAndStillNeverCrashes) {
    // Index 5 is beyond the three pictures and clips, yet the game name is still built from it, as
    // cap6game1.
    ActionList::currentChapterIndex = 5;
    start("Tutorials");
    for (const char* pic : {"Screen/Pic1", "Screen/Pic2", "Screen/Pic3"}) EXPECT_FALSE(find(pic)->activeSelf()) << pic;
    // The tap still asks for a game; with no such scene, the navigator logs it and goes back to
    // the main interface.
    tapAt({0, 0});
    t->frames(3);
    EXPECT_TRUE(t->logged("Could not open scene cap6game1: there is no scene of that name; going back to Interface."));
}

}  // namespace
