/*
 * Plays the counting puzzle in the real binary through its driver protocol, with no knowledge of
 * the game beyond its object tree and log. PuzzlePlayer repeatedly reads the tree, compares the
 * question with the frames on show, and taps until the scene changes or the log reports the end.
 * One parameterised test opens the puzzle directly, with and without wrong taps. Another reaches
 * it from start-up through videos and menus. Game time advances here by explicit frame requests,
 * so limits are counted in frames or steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

using nlohmann::json;

namespace {

const std::filesystem::path kScenes = std::filesystem::path(KIBO_SOURCE_DIR) / "content" / "scenes";

// Returns a pointer into the given object, or null when no component has that type. The object
// must outlive the pointer and must have a components array.
const json* componentOf(const json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

// The running level's object, found by its component's state.
const json* activeLevel(const json& tree) {
    // Only root objects are searched, and the result points into the tree passed in, so the caller
    // has to keep that tree alive.
    for (const auto& root : tree["objects"])
        if (root["active"] == true && componentOf(root, "BooringPuzzleLevel")) return &root;
    return nullptr;
}

// Fetches the log from its start on each call, so a line written long before still counts. The
// text may match any part of a line.
bool logged(kibo::test::DriverClient& kibo, const std::string& text) {
    json log = kibo.ask(R"({"cmd":"log","since":0})");
    for (const auto& line : log["lines"])
        if (line.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// Plays the counting puzzle through the driver, reading what is asked and what every frame shows
// from the object tree. `wrongTaps` wrong frames are tapped first, at most two a question.
class PuzzlePlayer {
public:
    explicit PuzzlePlayer(kibo::test::DriverClient& kibo) : kibo(kibo) {}

    // Answers until the scene changes; returns the scene it ends in.
    std::string play(int wrongTaps) {
        // The step limit turns a game that stops progressing into the result "stuck" instead of an
        // endless loop. Each step takes a fresh tree, because taps and frames make the previous
        // one out of date.
        for (int step = 0; step < 4000; ++step) {
            json tree = kibo.ask(R"({"cmd":"tree"})");
            if (tree["scene"] != "cap1game1") return tree["scene"];
            const json* level = activeLevel(tree);
            const json* state = level ? componentOf(*level, "BooringPuzzleLevel") : nullptr;
            const bool complete = state && state->at("piecesShown") == state->at("pieces");
            // The end line alone is not enough: the level must also be complete or gone. The 120
            // extra frames give the scene change time to happen before the scene is reported.
            if ((!state || complete) && logged(kibo, "end game!")) {
                json a = kibo.ask(R"({"cmd":"frames","n":120})");
                return a["scene"];
            }
            // No level, a finished level or blocked input means there is nothing to answer yet, so
            // the game runs on for 20 frames and is read again.
            if (!state || complete || state->at("canClick") != true) {
                kibo.ask(R"({"cmd":"frames","n":20})");
                continue;
            }
            const json& question = state->at("question");
            std::optional<std::string> right;
            std::vector<std::string> wrong;
            for (const auto& frame : level->at("children")[0]["children"]) {
                const json& shown = *componentOf(frame, "PuzzleFrame");
                // Colour counts only when the difficulty is not 0. At difficulty 0, a frame with
                // the right count and element matches in any colour.
                bool match = shown["count"] == question["count"] && shown["element"] == question["element"] &&
                             (state->at("difficulty") == 0 || shown["colour"] == question["colour"]);
                (match ? right.emplace(frame["path"]) : wrong.emplace_back(frame["path"]));
            }
            EXPECT_TRUE(right.has_value()) << question.dump();
            // Exactly two wrong frames beside a right one means three frames with a single answer.
            // A second match would leave fewer wrong ones and fail here.
            EXPECT_EQ(wrong.size(), 2u) << question.dump();
            if (!right) return "no answer";
            // The budget carries over between questions: 10 wrong taps use two on each of the
            // first five questions and leave none for the rest. The right frame is tapped
            // afterwards by its path from the same tree.
            for (std::size_t w = 0; w < wrong.size() && wrongTaps > 0; ++w, --wrongTaps) tap(wrong[w]);
            tap(*right);
            ++answered;
        }
        return "stuck";
    }

    int answered = 0;

private:
    void tap(const std::string& path) {
        json a = kibo.ask(json{{"cmd", "tap"}, {"object", path}}.dump());
        EXPECT_EQ(a["ok"], true) << a.dump();
        // A few frames let the game handle the tap before the next request.
        kibo.ask(R"({"cmd":"frames","n":3})");
    }
    kibo::test::DriverClient& kibo;
};

struct Case {
    int wrongTaps;
    const char* verdict;
};

class CountingPuzzleEndToEnd : public ::testing::TestWithParam<Case> {};

TEST_P(CountingPuzzleEndToEnd, AChildAnswersEveryQuestionAndReachesTheResults) {
    kibo::test::TempDir dir;
    kibo::test::DriverClient kibo({"--scene", "cap1game1", "--data-dir", (dir.path() / "fresh").string()}, dir.path() / "err.txt");
    PuzzlePlayer player(kibo);
    const std::string ended = player.play(GetParam().wrongTaps);

    EXPECT_EQ(player.answered, 18);  // two levels of nine pieces
    EXPECT_TRUE(logged(kibo, GetParam().verdict));
    EXPECT_TRUE(logged(kibo, "end game!"));
    // The follow-on scenes are checked only if the content has them, so the puzzle test also works
    // with a content folder that lacks them.
    if (std::filesystem::exists(kScenes / "StarsView.json")) {
        EXPECT_EQ(ended, "StarsView");
        if (std::filesystem::exists(kScenes / "Interface_Capitol.json")) {
            json a;
            // Waits at most 60 times 60, or 3600, frames. The last answer stays in the variable,
            // so the check below reports the scene where waiting stopped.
            for (int i = 0; i < 60 && (a = kibo.ask(R"({"cmd":"frames","n":60})"))["scene"] != "Interface_Capitol"; ++i) {
            }
            EXPECT_EQ(a["scene"], "Interface_Capitol");
        }
    }
    EXPECT_EQ(kibo.ask(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(kibo.wait(), 0);
}

// Steps until the run is in `scene` (and `logLine` was written, when given); false after `maxFrames`.
bool runUntil(kibo::test::DriverClient& kibo, const std::string& scene, int maxFrames, const std::string& logLine = "") {
    // Progress is sampled every 30 frames, so a limit of 3000 means 100 requests. The log is
    // fetched only once the scene matches.
    for (int f = 0; f < maxFrames; f += 30)
        if (kibo.ask(R"({"cmd":"frames","n":30})")["scene"] == scene && (logLine.empty() || logged(kibo, logLine))) return true;
    return false;
}

// Taps `object` until the scene changes away from `from` (input waits for the loading screen to lift).
bool tapUntilLeaving(kibo::test::DriverClient& kibo, const std::string& object, const std::string& from) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The tap's answer is ignored on purpose, since a tap made too early simply leads to
        // another attempt. Twenty attempts cover 600 frames.
        kibo.ask(json{{"cmd", "tap"}, {"object", object}}.dump());
        if (kibo.ask(R"({"cmd":"frames","n":30})")["scene"] != from) return true;
    }
    return false;
}

TEST(CountingPuzzleFromStartUp, LogoMenusAndLessonsLeadIntoTheGameWhichEndsInTheChapterInterface) {
    kibo::test::TempDir dir;
    kibo::test::DriverClient kibo({"--data-dir", (dir.path() / "fresh").string()}, dir.path() / "err.txt");
    // The scene name alone could match before the introduction has played, so the log line is
    // required as well.
    ASSERT_TRUE(runUntil(kibo, "Interface", 3000, "Video finished: intro.mp4"));  // the logo, then the first-run introduction
    ASSERT_TRUE(tapUntilLeaving(kibo, "cap1", "Interface"));
    ASSERT_TRUE(runUntil(kibo, "Interface_Capitol", 600));
    ASSERT_TRUE(tapUntilLeaving(kibo, "Play", "Interface_Capitol"));
    ASSERT_TRUE(runUntil(kibo, "cap1game1", 3000));
    EXPECT_TRUE(logged(kibo, "Video finished: cap1part1.mp4"));
    EXPECT_TRUE(logged(kibo, "Video finished: cap1part2.mp4"));

    PuzzlePlayer player(kibo);
    EXPECT_EQ(player.play(0), "StarsView");
    EXPECT_EQ(player.answered, 18);
    EXPECT_TRUE(logged(kibo, "went wrong: 0 times, witch means 100% was correct!"));
    EXPECT_TRUE(runUntil(kibo, "Interface_Capitol", 3600));
    EXPECT_EQ(kibo.ask(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(kibo.wait(), 0);
}

// With 18 questions and two wrong frames each, 36 wrong taps are possible; 10 of them leave 26/36,
// about 72.2%, which agrees with the expected text. The name function knows two cases only:
// another non-zero count would repeat a test name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Runs, CountingPuzzleEndToEnd,
                         ::testing::Values(Case{0, "went wrong: 0 times, witch means 100% was correct!"},
                                           Case{10, "went wrong: 10 times, witch means 72.2"}),
                         [](const auto& info) { return info.param.wrongTaps == 0 ? "NoWrongTap" : "TenWrongTaps"; });

}  // namespace
