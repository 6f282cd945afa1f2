/*
 * Plays through the settings dialog with JSON commands to the running program, then starts it
 * again on the same data folder and checks what was kept. Each ask sends one command and returns
 * its JSON answer. Game time moves by the frame counts the test asks for, so taps are followed by
 * frames before the tree is read or the next tap is sent. The tree is nested objects with a path,
 * components and children, which the lambdas here search depth first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

using nlohmann::json;

namespace {

// The readable state of the first component of `type` on the object at `path`.
json stateOf(const json& tree, const std::string& path, const std::string& type) {
    // Held in a std::function because the lambda calls itself and so needs a type that can be
    // named.
    std::function<json(const json&)> find = [&](const json& o) -> json {
        if (o["path"] == path)
            for (const auto& c : o["components"])
                if (c["type"] == type) return c;
        for (const auto& child : o["children"])
            if (json found = find(child); !found.is_null()) return found;
        // Null means not found. An object with the right path but without the component type does
        // not end the search; its children are still tried.
        return nullptr;
    };
    for (const auto& root : tree["objects"])
        if (json found = find(root); !found.is_null()) return found;
    return nullptr;
}

// A parent opens the settings on the main interface, lowers the effects, lowers the quality and
// applies; after a restart the dialog shows what was chosen, and the introduction is not played again.
TEST(SettingsEndToEnd, ChangesSurviveARestartAndTheIntroPlaysOnce) {
    kibo::test::TempDir dir;
    const std::vector<std::string> args{"--data-dir", (dir.path() / "data").string()};
    {
        // The inner scope ends this client before the second one is created with the same
        // arguments.
        kibo::test::DriverClient kibo(args, dir.path() / "first.err");
        json at = kibo.ask(R"({"cmd":"frames","n":900})");
        ASSERT_EQ(at["scene"], "Interface") << at.dump();
        ASSERT_TRUE(kibo.ask(R"({"cmd":"tap","object":"settings"})")["ok"].get<bool>());
        kibo.ask(R"({"cmd":"frames","n":30})");
        json tree = kibo.ask(R"({"cmd":"tree"})");
        json effects = stateOf(tree, "SettingsCanvas/Panel/Effects", "Slider");
        ASSERT_FALSE(effects.is_null()) << "the settings dialog is open";
        // A quarter of the way along the effects slider.
        json rect;
        std::function<void(const json&)> findRect = [&](const json& o) {
            if (o["path"] == "SettingsCanvas/Panel/Effects") rect = o["screenRect"];
            for (const auto& c : o["children"]) findRect(c);
        };
        for (const auto& root : tree["objects"]) findRect(root);
        // The rectangle is read as x, y, width, height: [100, 40, 200, 20] is tapped at (150, 50).
        const double x = rect[0].get<double>() + rect[2].get<double>() * 0.25;
        const double y = rect[1].get<double>() + rect[3].get<double>() * 0.5;
        kibo.ask(json{{"cmd", "tap"}, {"x", x}, {"y", y}}.dump());
        kibo.ask(R"({"cmd":"frames","n":5})");
        kibo.ask(R"({"cmd":"tap","object":"SettingsCanvas/Panel/Quality/Left"})");
        kibo.ask(R"({"cmd":"frames","n":5})");
        kibo.ask(R"({"cmd":"tap","object":"SettingsCanvas/Panel/Apply"})");
        kibo.ask(R"({"cmd":"frames","n":30})");
        // The first run is asked to quit and waited for, so it has ended before the second one
        // reads the data folder.
        EXPECT_TRUE(kibo.ask(R"({"cmd":"quit"})")["ok"].get<bool>());
        EXPECT_EQ(kibo.wait(), 0);
    }
    kibo::test::DriverClient kibo(args, dir.path() / "second.err");
    json at = kibo.ask(R"({"cmd":"frames","n":400})");
    EXPECT_EQ(at["scene"], "Interface") << "no introduction the second time";
    kibo.ask(R"({"cmd":"tap","object":"settings"})");
    kibo.ask(R"({"cmd":"frames","n":30})");
    json tree = kibo.ask(R"({"cmd":"tree"})");
    // Accepts 0.23 to 0.27 for the tap at a quarter. If the dialog did not open, stateOf gives
    // null and get<double> throws, which fails the test.
    EXPECT_NEAR(stateOf(tree, "SettingsCanvas/Panel/Effects", "Slider")["value"].get<double>(), 0.25, 0.02);
    EXPECT_EQ(stateOf(tree, "SettingsCanvas/Panel/Quality", "TextOptionsUI")["option"], "Medium");
    kibo.ask(R"({"cmd":"quit"})");
    EXPECT_EQ(kibo.wait(), 0);
}

}  // namespace
