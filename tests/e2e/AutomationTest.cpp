/*
 * Runs the program as its own process and tests driving, recording and replaying from outside. The
 * fixture writes a scene whose probe logs its input and loads Second on release, so frame numbers,
 * coordinates and scene changes can be read from the log. The driver tests hold a dialogue through
 * DriverClient, one request at a time. The others let the program run to its end and then look at
 * the exit status, the standard error text and the recorded files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/InputScript.h"
#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using nlohmann::json;

namespace {

// A scene whose probe logs the input it sees and loads "Second" when the pointer is released.
class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Probe has no camera, so taps on its objects are placed by the default one. Second brings
        // its own camera and a picture.
        test::writeFile(content() / "scenes" / "Probe.json", R"({"objects":[
            {"name":"Panel","components":[{"type":"InputProbe","sceneOnRelease":"Second"}],"children":[
              {"name":"Button","position":[2,1,0]},
              {"name":"Button","position":[-2,-1,0]}]},
            {"name":"Other","active":false}]})");
        test::writeFile(content() / "scenes" / "Second.json", R"({"objects":[
            {"name":"Main Camera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":5.4}]},
            {"name":"Star","position":[1,0.5,0],"components":[{"type":"SpriteRenderer","sprite":"Star"}]},
            {"name":"Probe2","components":[{"type":"InputProbe"}]}]})");
        // copy_file creates no directories, so the target's parent must exist first. The copy's
        // new name is the one that the sprite in Second asks for.
        std::filesystem::create_directories(content() / "resources");
        std::filesystem::copy_file(std::filesystem::path(KIBO_SOURCE_DIR) / "content/resources/Loading/star_a.png",
                                   content() / "resources" / "Star.png");
    }
    std::filesystem::path content() const { return dir.path() / "content"; }
    // The name of the data directory is a parameter so that repeated runs can each start with a
    // fresh one.
    std::vector<std::string> baseArgs(const std::string& data) const {
        return {"--content", content().string(), "--scene", "Probe", "--data-dir", (dir.path() / data).string()};
    }
    test::TempDir dir;
};

bool hasLine(const json& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

TEST_F(AutomationTest, ADriverStepsFramesTapsAnObjectReadsTheTreeAndTheLogAndQuits) {
    test::DriverClient kibo(baseArgs("data"), dir.path() / "driver.err");

    json a = kibo.ask(R"({"cmd":"frames","n":2})");
    // Frames run on request, so the first two end at frame 2 and at 2 / 60 of a second.
    EXPECT_EQ(a, json::parse(R"({"ok":true,"frame":2,"time":0.03333333333333333,"scene":"Probe"})")) << a.dump();

    json tree = kibo.ask(R"({"cmd":"tree"})");
    ASSERT_EQ(tree["ok"], true) << tree.dump();
    EXPECT_EQ(tree["scene"], "Probe");
    ASSERT_EQ(tree["objects"].size(), 2u);
    const json& second = tree["objects"][0]["children"][1];
    EXPECT_EQ(second["path"], "Panel/Button[1]");
    EXPECT_EQ(second["position"], json::parse("[-2.0,-1.0,0.0]"));
    EXPECT_EQ(tree["objects"][1]["active"], false);
    EXPECT_EQ(tree["objects"][0]["components"][0]["type"], "InputProbe");

    // This just queues the tap; the press falls on frame 3 and the release on frame 4, both run by
    // the later request for two frames.
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"Panel/Button[1]"})")["ok"], true);
    json bad = kibo.ask(R"({"cmd":"tap","object":"Panel/Nothing"})");
    EXPECT_EQ(bad["ok"], false);
    EXPECT_NE(bad["error"].get<std::string>().find("Panel/Nothing"), std::string::npos);
    EXPECT_EQ(kibo.ask("{\"cmd\":")["ok"], false);  // and the run goes on
    // The release on frame 4 makes the probe load Second, and the answer to this request must
    // already name it.
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":2})")["scene"], "Second");

    json log = kibo.ask(R"({"cmd":"log","since":0})");
    ASSERT_EQ(log["ok"], true);
    // (-2, -1) seen by the default camera on 1280x720: 66.67 pixels a unit from the centre.
    EXPECT_TRUE(hasLine(log["lines"], "InputProbe Panel: press 0 (506.67, 293.33) at frame 3")) << log.dump();
    // One frame after the press and at the same place: 640 - 133.33 across and 360 - 66.67 up,
    // with y counted from the bottom.
    EXPECT_TRUE(hasLine(log["lines"], "InputProbe Panel: release 0 (506.67, 293.33) at frame 4")) << log.dump();
    EXPECT_TRUE(hasLine(log["lines"], "InputProbe Probe2: created in scene Second at frame 4")) << log.dump();
    // Kept so that the second log request starts behind these lines; the old press must not turn
    // up in it.
    std::size_t next = log["next"].get<std::size_t>();
    EXPECT_EQ(kibo.ask(R"({"cmd":"key","key":"Escape"})")["ok"], true);
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":1})")["frame"], 5);
    json more = kibo.ask(R"({"cmd":"log","since":)" + std::to_string(next) + "}");
    EXPECT_TRUE(hasLine(more["lines"], "InputProbe Probe2: key down Escape at frame 5")) << more.dump();
    EXPECT_FALSE(hasLine(more["lines"], "press 0")) << more.dump();

    EXPECT_EQ(kibo.ask(R"({"cmd":"quit"})"), json::parse(R"({"ok":true})"));
    EXPECT_EQ(kibo.wait(), 0);
    // Standard output carried answers only; the console went to standard error.
    EXPECT_EQ(kibo.outputLines().size(), 11u);
    // Parsing with exceptions off turns bad JSON into a discarded value without an "ok", so a
    // stray line fails the check and is printed instead of throwing. The eleven lines are one
    // answer for each request above.
    for (const auto& line : kibo.outputLines()) EXPECT_TRUE(json::parse(line, nullptr, false).contains("ok")) << line;
    // Read after wait, when the process has ended and its error output is complete.
    std::ifstream err(dir.path() / "driver.err");
    std::stringstream s;
    s << err.rdbuf();
    EXPECT_NE(s.str().find("InputProbe Probe2: key down Escape"), std::string::npos);
}

TEST_F(AutomationTest, FramesCutShortByTheEndOfTheRunAreStillAnswered) {
    auto args = baseArgs("data");
    // The limit ends the run at frame 3 of the 10 asked for. The driver still gets its answer,
    // with the frame reached, 3 / 60 = 0.05 seconds, and "ended" to tell it that no more will
    // follow.
    args.insert(args.end(), {"--max-frames", "3"});
    test::DriverClient kibo(args, dir.path() / "driver.err");
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":10})"),
              json::parse(R"({"ok":true,"frame":3,"time":0.05,"scene":"Probe","ended":true})"));
    EXPECT_EQ(kibo.wait(), 0);
}

// Time stamps, if the console ever shows them, are not part of what must repeat.
std::string withoutTimes(const std::string& text) {
    // Matches forms such as 9:05:12 and [09:05:12.250] together with one following space. Static,
    // so the pattern is compiled once.
    static const std::regex stamp(R"(\[?\d{1,2}:\d{2}:\d{2}([.,]\d+)?\]? ?)");
    return std::regex_replace(text, stamp, "");
}

TEST_F(AutomationTest, ARecordedSessionReplaysHeadlessToTheSameRun) {
    // As a window would record it: frames of uneven length, points in pixels, a scene change.
    test::writeFile(dir.path() / "session.jsonl",
                    "{\"session\":{\"seed\":5,\"screen\":[1280,720],\"scene\":\"Probe\"}}\n"
                    "{\"frame\":1,\"action\":\"step\",\"seconds\":0.0171}\n"
                    "{\"frame\":2,\"action\":\"step\",\"seconds\":0.0163}\n"
                    "{\"frame\":2,\"action\":\"move\",\"x\":300.5,\"y\":200.25}\n"
                    "{\"frame\":3,\"action\":\"keyDown\",\"key\":\"Space\"}\n"
                    "{\"frame\":4,\"action\":\"press\",\"x\":773.25,\"y\":293.5}\n"
                    "{\"frame\":4,\"action\":\"keyUp\",\"key\":\"Space\"}\n"
                    "{\"frame\":6,\"action\":\"step\",\"seconds\":0.1}\n"
                    "{\"frame\":7,\"action\":\"release\",\"x\":773.25,\"y\":293.5}\n"
                    "{\"frame\":9,\"action\":\"tap\",\"object\":\"Probe2\"}\n");
    std::vector<test::Finished> runs;
    // Both runs get the same script and seed but their own data directory, recording and
    // screenshot, so the second cannot pick up what the first left behind.
    for (int i = 0; i < 2; ++i) {
        auto args = baseArgs("data" + std::to_string(i));
        // Twelve frames leave room for the last input, the release on frame 10, and for the
        // screenshot after it.
        for (std::string a : {"--headless", "--seed", "5", "--max-frames", "12", "--input-script"}) args.push_back(a);
        args.push_back((dir.path() / "session.jsonl").string());
        args.push_back("--record");
        args.push_back((dir.path() / ("replay" + std::to_string(i) + ".jsonl")).string());
        args.push_back("--screenshot");
        std::filesystem::create_directories(dir.path() / ("run" + std::to_string(i)));
        args.push_back("11:" + (dir.path() / ("run" + std::to_string(i)) / "shot.png").string());
        runs.push_back(test::runKibo(args, dir.path()));
        ASSERT_EQ(runs.back().status, 0) << runs.back().err;
    }
    // The runs differ only in where their screenshot went.
    std::string second = runs[1].err;
    // Swaps the four characters "run1" so that the rest of both logs can be compared whole. A log
    // that does not name the screenshot makes replace throw, as find then gives npos.
    second.replace(second.find("run1/shot.png"), 4, "run0");
    EXPECT_EQ(withoutTimes(runs[0].err), withoutTimes(second));
    auto bytes = [&](const char* name) {
        std::ifstream in(dir.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Two missing or empty files would also be equal, so the size is checked first.
    EXPECT_GT(bytes("run0/shot.png").size(), 1000u);
    EXPECT_EQ(bytes("run0/shot.png"), bytes("run1/shot.png"));
    const std::string& log = runs[0].err;
    EXPECT_NE(log.find("InputProbe Panel: key down Space at frame 3"), std::string::npos) << log;
    // The script counts y from the top and the log from the bottom: 720 - 293.5 = 426.5.
    EXPECT_NE(log.find("InputProbe Panel: press 0 (773.25, 426.50) at frame 4"), std::string::npos) << log;
    // A step length holds until the next step line: 0.0171 for frame 1, 0.0163 for frames 2 to 5
    // and 0.1 for frames 6 and 7, together 0.2823 seconds.
    EXPECT_NE(log.find("InputProbe Probe2: created in scene Second at frame 7, time 0.2823"), std::string::npos) << log;
    // Probe2 stands at the origin, which the camera shows in the middle of the 1280x720 screen.
    EXPECT_NE(log.find("InputProbe Probe2: press 0 (640.00, 360.00) at frame 9"), std::string::npos) << log;
    EXPECT_NE(log.find("InputProbe Probe2: release 0 (640.00, 360.00) at frame 10"), std::string::npos) << log;

    // The run's own recording holds the same input and frame lengths as the session it replayed.
    std::string error;
    auto source = app::readInputScript(dir.path() / "session.jsonl", error);
    auto replay0 = app::readInputScript(dir.path() / "replay0.jsonl", error);
    auto replay1 = app::readInputScript(dir.path() / "replay1.jsonl", error);
    ASSERT_TRUE(source && replay0 && replay1) << error;
    // Asserted before the loop, which uses one index for both recordings.
    ASSERT_EQ(replay0->lines.size(), replay1->lines.size());
    for (std::size_t i = 0; i < replay0->lines.size(); ++i) {
        EXPECT_EQ(replay0->lines[i].action, replay1->lines[i].action);
        EXPECT_EQ(replay0->lines[i].seconds, replay1->lines[i].seconds);
    }
    // Reduces a line to its frame and its kind or step length, such as "4 press" or "1 step
    // 0.017100". Points are left out, since a tap on an object has none in the source but its
    // recorded events do.
    auto kinds = [](const app::InputScript& s) {
        std::vector<std::string> out;
        for (const auto& l : s.lines)
            out.push_back(std::to_string(l.frame) + " " +
                          (l.type == app::ScriptLine::Type::Step ? "step " + std::to_string(l.seconds) : app::kindName(l.action.kind)));
        return out;
    };
    auto expected = kinds(*source);
    expected.back() = "9 press";  // the tap on an object, as the events it made
    expected.push_back("10 release");
    // Twelve frames were recorded, yet the same three steps are expected, so the recorder must
    // write a step just where the frame length changes.
    EXPECT_EQ(kinds(*replay0), expected);
    EXPECT_EQ(replay0->session->seed, 5u);
}

TEST_F(AutomationTest, AMalformedInputScriptIsRefusedWithItsLineNumber) {
    test::writeFile(dir.path() / "bad.jsonl", "{\"frame\":1,\"action\":\"key\",\"key\":\"A\"}\n{\"frame\":2,\"action\":\"tap\",\"x\":4}\n");
    auto args = baseArgs("data");
    args.insert(args.end(), {"--headless", "--input-script", (dir.path() / "bad.jsonl").string()});
    test::Finished f = test::runKibo(args, dir.path());
    // The script is refused with an exit status of its own, unlike the 0 of a finished run, and
    // the message names both the file and the line.
    EXPECT_EQ(f.status, 2);
    EXPECT_NE(f.err.find("bad.jsonl, line 2: \"tap\" needs \"x\" and \"y\""), std::string::npos) << f.err;
}

}  // namespace
