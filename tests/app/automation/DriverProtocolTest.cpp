/*
 * Tests the driver's JSON requests against an engine in the same process. The fixture writes and
 * loads a small Menu scene and shares one InputPlayer with the protocol: handle queues input in
 * the player, and frame() applies it to the coming frame before running it. Checks after frame()
 * therefore see the input state of the frame just run. The last test needs no fixture and covers
 * the command-line options for scripts and the driver.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/DriverProtocol.h"
#include "app/InputPlayer.h"
#include "engine/input/Input.h"
#include "engine/runtime/Services.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace kibo::app;
using nlohmann::json;

namespace {

// Objects named "Boxed" cover a known rectangle, as a sprite would tell.
const bool kBoxProvider = [] {
    // Registered by a static initialiser, so it is in place before a test runs. Panel gets nullopt
    // here and is expected to show a null screenRect in the tree.
    addScreenRectProvider(0, [](const SceneObject& o) -> std::optional<Rect> {
        if (o.name() != "Boxed") return std::nullopt;
        return Rect{100, 200, 40, 20};  // bottom-left origin
    });
    return true;
}();

class DriverProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two siblings called Item force an index into the second one's path, Off is there to be
        // refused as inactive, and Boxed stands far from its rectangle so that a tap shows which
        // of the two was used.
        test::writeFile(dir.path() / "scenes" / "Menu.json", R"({"objects":[
            {"name":"Panel","components":[{"type":"InputProbe"}],"children":[
              {"name":"Item","position":[1,0,0]},
              {"name":"Item","position":[0,-2,0]},
              {"name":"Off","active":false}]},
            {"name":"Boxed","position":[9,9,0]}]})");
        engine = std::make_unique<test::TestEngine>(dir.path());
        ASSERT_TRUE(engine->engine().loadSceneNow("Menu"));
    }

    // For requests that are answered at once; a reply that asks for frames fails here. The answer
    // is formatted and parsed again, so the checks see the text form a driver would read.
    json ask(const std::string& request) {
        DriverReply reply = protocol.handle(engine->engine(), request);
        EXPECT_EQ(reply.frames, 0u) << request;
        return json::parse(DriverProtocol::format(reply.answer));
    }
    // One frame, with the input the driver queued for it.
    void frame() {
        // The player is told the number of the coming frame, one more than the count of finished
        // ones, and has to act before that frame runs.
        player.applyFrame(engine->engine(), engine->engine().timeState().frameCount + 1);
        engine->frames(1);
    }
    InputSystem& input() { return *engine->engine().system<InputSystem>(); }

    // The order matters: the protocol is built with the player, so the player comes first, and the
    // engine is destroyed before the directory it was given.
    test::TempDir dir;
    std::unique_ptr<test::TestEngine> engine;
    InputPlayer player{"driver"};
    DriverProtocol protocol{player};
};

TEST_F(DriverProtocolTest, BadRequestsAreRefusedWithASentenceAndChangeNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "the request is not a JSON object"},
        {"[1]", "the request is not a JSON object"},
        {R"({"n":3})", "the request has no \"cmd\""},
        {R"({"cmd":"dance"})", "unknown command \"dance\""},
        {R"({"cmd":"frames"})", "\"frames\" needs \"n\""},
        {R"({"cmd":"frames","n":-1})", "\"frames\" needs \"n\""},
        {R"({"cmd":"frames","n":"2"})", "\"frames\" needs \"n\""},
        {R"({"cmd":"tap"})", "\"tap\" needs \"x\" and \"y\""},
        {R"({"cmd":"tap","object":"Panel/Missing"})", "there is no object \"Panel/Missing\""},
        {R"({"cmd":"tap","object":"Panel/Off"})", "the object \"Panel/Off\" is not active"},
        {R"({"cmd":"press","x":1,"y":2,"button":9})", "\"button\" must be"},
        {R"({"cmd":"key","key":"F13"})", "unknown key \"F13\""},
        {R"({"cmd":"log","since":-2})", "\"since\" must be"},
        {R"({"cmd":"screenshot"})", "\"screenshot\" needs \"path\""},
    };
    // The expected text may stand anywhere in the error, so an entry needs to hold just its
    // telling part.
    for (const auto& [request, error] : cases) {
        json a = ask(request);
        EXPECT_EQ(a["ok"], false) << request;
        EXPECT_NE(a.value("error", std::string()).find(error), std::string::npos) << request << " -> " << a.dump();
    }
    // Runs a frame to show that none of the refused taps and presses left input in the queue; the
    // tree request then shows that the protocol still answers.
    frame();
    EXPECT_FALSE(input().buttonDown(0));
    EXPECT_TRUE(ask(R"({"cmd":"tree"})")["ok"]);
}

TEST_F(DriverProtocolTest, TreeListsObjectsWithPathsStateAndScreenRectangles) {
    json a = ask(R"({"cmd":"tree"})");
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["scene"], "Menu");
    ASSERT_EQ(a["objects"].size(), 2u);
    const json& panel = a["objects"][0];
    EXPECT_EQ(panel["path"], "Panel");
    EXPECT_EQ(panel["screenRect"], nullptr);
    ASSERT_EQ(panel["components"].size(), 1u);
    EXPECT_EQ(panel["components"][0]["type"], "InputProbe");
    EXPECT_EQ(panel["components"][0]["enabled"], true);
    EXPECT_EQ(panel["components"][0]["presses"], 0);
    const json& kids = panel["children"];
    // The inactive child is listed too.
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[1]["name"], "Item");
    // The index counts siblings of the same name from 0, so the second Item is Item[1].
    EXPECT_EQ(kids[1]["path"], "Panel/Item[1]");
    EXPECT_EQ(kids[1]["position"], json::parse("[0.0,-2.0,0.0]"));
    EXPECT_EQ(kids[2]["active"], false);
    // Top-left origin on the 720-pixel-high screen: the top edge is 720 - (200 + 20).
    EXPECT_EQ(a["objects"][1]["screenRect"], json::parse("[100.0,500.0,40.0,20.0]"));
}

TEST_F(DriverProtocolTest, TapPressesOnTheNextFrameAndReleasesOnTheOneAfter) {
    // No rectangle: the default camera, 720 / 10.8 pixels a unit from the centre of 1280x720.
    json a = ask(R"({"cmd":"tap","object":"Panel/Item[1]"})");
    ASSERT_EQ(a["ok"], true) << a.dump();
    EXPECT_FLOAT_EQ(a["x"].get<float>(), 640.0f);
    // The item lies 2 units below the centre at 66.67 pixels a unit: 360 + 133.33 = 493.33 from
    // the top, which is 226.67 from the bottom.
    EXPECT_FLOAT_EQ(a["y"].get<float>(), 360.0f + 2 * 720.0f / 10.8f);
    frame();
    EXPECT_TRUE(input().buttonDown(0));
    EXPECT_FLOAT_EQ(input().mousePosition().y, 360.0f - 2 * 720.0f / 10.8f);  // the engine counts from the bottom
    // In the frame that reports the release, the button must already count as not held.
    frame();
    EXPECT_FALSE(input().buttonHeld(0));
    EXPECT_TRUE(input().buttonUp(0));
    // The probe sits on Panel and counts the release, though the tap aimed at a child.
    EXPECT_EQ(ask(R"({"cmd":"tree"})")["objects"][0]["components"][0]["releases"], 1);

    // A rectangle's centre; a key goes down and, a frame later, up.
    ask(R"({"cmd":"tap","object":"Boxed"})");
    // Queued before a frame runs, so the tap and the key must go down in the same frame, not one
    // after the other.
    ask(R"({"cmd":"key","key":"Escape"})");
    frame();
    // The centre is 100 + 40 / 2 and 200 + 20 / 2, in the engine's bottom-left coordinates.
    EXPECT_EQ(input().mousePosition(), (Vec2{120, 210}));
    EXPECT_TRUE(input().keyDown(KeyCode::Escape));
    frame();
    EXPECT_TRUE(input().keyUp(KeyCode::Escape));
}

TEST_F(DriverProtocolTest, FramesAreAnsweredAfterThemAndLogReadsFromAnIndex) {
    // handle runs no frames itself: it returns how many are wanted, the caller runs them and then
    // gets the answer from framesAnswer.
    DriverReply reply = protocol.handle(engine->engine(), R"({"cmd":"frames","n":3})");
    EXPECT_EQ(reply.frames, 3u);
    engine->frames(3);
    json a = json::parse(DriverProtocol::format(DriverProtocol::framesAnswer(engine->engine())));
    EXPECT_EQ(a["frame"], 3);
    EXPECT_NEAR(a["time"].get<double>(), 3.0 / 60.0, 1e-9);
    EXPECT_EQ(a["scene"], "Menu");
    // Zero frames leave nothing to run, so the answer comes at once with the count unchanged.
    EXPECT_EQ(ask(R"({"cmd":"frames","n":0})")["frame"], 3);

    // The console may already hold lines, so the test reads from the present end and not from 0.
    std::size_t start = Console::lineCount();
    Console::log("first");
    Console::warning("second");
    json log = ask(R"({"cmd":"log","since":)" + std::to_string(start) + "}");
    EXPECT_EQ(log["lines"], json::parse(R"(["first","WARNING: second"])"));
    EXPECT_EQ(log["next"], start + 2);
    // Asking from the returned index gives no lines and the same index again, so a driver can poll
    // without reading a line twice.
    json none = ask(R"({"cmd":"log","since":)" + std::to_string(start + 2) + "}");
    EXPECT_TRUE(none["lines"].empty());
    EXPECT_EQ(none["next"], start + 2);

    DriverReply quit = protocol.handle(engine->engine(), R"({"cmd":"quit"})");
    // Quitting is only a flag in the reply; acting on it is left to the caller.
    EXPECT_TRUE(quit.quit);
    EXPECT_EQ(quit.answer["ok"], true);
}

TEST_F(DriverProtocolTest, ScreenshotsAreSavedByTheProviderAndItsRefusalIsPassedOn) {
    // The provider judges the file name. When it returns false, the protocol puts "no screenshot:
    // " before the text it left in error.
    setScreenshotProvider([](const std::filesystem::path& file, std::string& error) {
        if (file.extension() != ".png") {
            error = "not a PNG name";
            return false;
        }
        test::writeFile(file, "png");
        return true;
    });
    auto shot = dir.path() / "shot.png";
    json request = {{"cmd", "screenshot"}, {"path", shot.string()}};
    EXPECT_EQ(ask(request.dump()), json::parse(R"({"ok":true})"));
    EXPECT_TRUE(std::filesystem::exists(shot));
    json refused = ask(R"({"cmd":"screenshot","path":"shot.bmp"})");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["error"], "no screenshot: not a PNG name");
    // The provider is set through a free function and not held by the fixture, so it would still
    // be there for later tests.
    setScreenshotProvider({});
}

TEST(AutomationOptions, AMalformedScriptIsRefusedNamingTheLineAndTheDriverRunsHeadless) {
    test::TempDir dir;
    test::writeFile(dir.path() / "s.jsonl", "{\"frame\":1,\"action\":\"move\",\"x\":1,\"y\":2}\n{\"frame\":2}\n");
    ParseResult refused = parseCommandLine({"--input-script", (dir.path() / "s.jsonl").string()});
    EXPECT_FALSE(refused.commandLine);
    EXPECT_NE(refused.error.find("line 2: the line has no \"action\""), std::string::npos) << refused.error;

    ParseResult driver = parseCommandLine({"--driver"});
    ASSERT_TRUE(driver.commandLine);
    // Headless mode was not asked for; the driver option alone must turn it on.
    EXPECT_TRUE(driver.commandLine->app.headless);
}

}  // namespace
