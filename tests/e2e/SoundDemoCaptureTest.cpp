/*
 * Runs the built program through the shell and checks the sound file it captures, or its exit
 * status when the capture name is refused. The program must have exited before the file is read,
 * which std::system ensures by waiting for it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/TestEngine.h"
#include "tests/support/WavReader.h"

namespace {

// The demo scene plays audio/test/demo (1 s of silence, then 0.5 s of a 0.8 tone) at volume 0.5.
TEST(SoundDemo, HeadlessCaptureHoldsTheClipAtItsTimeAndVolume) {
    kibo::test::TempDir dir;
    auto wavFile = dir.path() / "out.wav";
    std::string command = std::string("\"") + KIBO_BINARY + "\" --headless --scene SoundDemo --max-seconds 3 --data-dir \"" +
                          (dir.path() / "data").string() + "\" --audio-capture \"" + wavFile.string() +
                          "\" > \"" + (dir.path() / "log.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    kibo::test::WavData wav = kibo::test::readWav(wavFile);
    ASSERT_TRUE(wav.ok);
    // 3 s at 48000 frames a second, 144000 in all.
    EXPECT_EQ(wav.frames(), 3u * 48000u);
    EXPECT_EQ(wav.peak(0.0, 1.0), 0.0f);
    // The 0.8 tone at volume 0.5 peaks at 0.4.
    EXPECT_NEAR(wav.peak(1.0, 1.5), 0.4f, 0.002f);
    EXPECT_EQ(wav.peak(1.5, 3.0), 0.0f);
}

TEST(SoundDemo, CaptureNeedsAWavFileName) {
    std::string command = std::string("\"") + KIBO_BINARY + "\" --headless --audio-capture out.mp3 > /dev/null 2>&1";
    int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only if the program exited by itself, so that is checked too.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
