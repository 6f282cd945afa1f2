/*
 * Drives the menu scenes of the real binary by taps and keys and checks the resulting scene and
 * object tree. The fixture first builds a private content folder: large asset folders are linked,
 * two scenes are copied, and the main menu scene is rewritten with its introduction disabled. The
 * test then walks from the main menu through the table of contents into a chapter and back,
 * requesting frames after an input so that its effect can show before it is checked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/DriverClient.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using nlohmann::json;

namespace {

// The product's menu scenes, with the first-run introduction switched off (the video player is a
// separate scene that would take over the run).
class InterfaceE2ETest : public ::testing::Test {
protected:
    // The scenes folder is a real directory, so the edited scene can be written there without
    // touching the product. The linked folders are only read through, which saves copying them for
    // the test.
    void SetUp() override {
        const std::filesystem::path source = std::filesystem::path(KIBO_SOURCE_DIR) / "content";
        std::filesystem::create_directories(content() / "scenes");
        for (const char* folder : {"resources", "templates", "fonts"})
            std::filesystem::create_directory_symlink(source / folder, content() / folder);
        for (const char* name : {"Interface_Capitol", "Tutorials"})
            std::filesystem::copy_file(source / "scenes" / (std::string(name) + ".json"), content() / "scenes" / (std::string(name) + ".json"));
        std::ifstream in(source / "scenes" / "Interface.json");
        json scene = json::parse(in);
        // The scene is changed as parsed JSON, so the rest of its data is kept. Objects without
        // components are skipped, because indexing a missing key here would add it to the scene.
        for (auto& object : scene["objects"])
            if (object.contains("components"))
                for (auto& component : object["components"])
                    if (component["type"] == "MainInterface") component["hasIntro"] = false;
        test::writeFile(content() / "scenes" / "Interface.json", scene.dump());
    }
    std::filesystem::path content() const { return dir.path() / "content"; }
    // Searches depth first for a full path such as "Capitol1/Game1" and returns a copy, so the
    // result stays valid after the tree is gone. An object that is not found gives null, whose
    // "active" field equals neither true nor false, so such a check fails instead of crashing.
    static json find(const json& objects, const std::string& path) {
        for (const auto& o : objects) {
            if (o["path"] == path) return o;
            if (o.contains("children"))
                if (json found = find(o["children"], path); !found.is_null()) return found;
        }
        return nullptr;
    }
    // Holds the content, the run's data and the driver's error output, and must live as long as
    // the child that uses them.
    test::TempDir dir;
};

TEST_F(InterfaceE2ETest, TappingTheFirstChapterOpensItsChapterInterfaceAndBackReturnsAlsoAfterTheTableOfContents) {
    test::DriverClient kibo({"--content", content().string(), "--scene", "Interface", "--data-dir", (dir.path() / "data").string()},
                            dir.path() / "driver.err");
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":5})")["scene"], "Interface");
    // The table of contents holds the chapter buttons back until it is closed.
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"cuprins"})")["ok"], true);
    kibo.ask(R"({"cmd":"frames","n":2})");
    EXPECT_EQ(find(kibo.ask(R"({"cmd":"tree"})")["objects"], "CuprinsCanvas")["active"], true);
    // The driver accepts this tap, yet the scene must stay the same while the table of contents is
    // open. An "ok" answer therefore does not show that the button acted.
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"cap1"})")["ok"], true);
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":3})")["scene"], "Interface");
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"CuprinsCanvas/Panel/closeButton"})")["ok"], true);
    // Closing gets 12 frames, more than the other steps, before the canvas must be inactive.
    kibo.ask(R"({"cmd":"frames","n":12})");
    EXPECT_EQ(find(kibo.ask(R"({"cmd":"tree"})")["objects"], "CuprinsCanvas")["active"], false);

    // The same tap as before now has to open the chapter, which shows that the table of contents
    // was what held it back.
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"cap1"})")["ok"], true);
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":5})")["scene"], "Interface_Capitol");

    json tree = kibo.ask(R"({"cmd":"tree"})");
    ASSERT_EQ(tree["ok"], true) << tree.dump();
    // Both chapters exist in the scene, so the active flags show which one was chosen.
    EXPECT_EQ(find(tree["objects"], "Capitol1")["active"], true);
    EXPECT_EQ(find(tree["objects"], "Capitol2")["active"], false);
    // Tapping the game figure moves the indicator onto it and shows the game marker.
    EXPECT_EQ(kibo.ask(R"({"cmd":"tap","object":"Capitol1/Game1"})")["ok"], true);
    kibo.ask(R"({"cmd":"frames","n":2})");
    tree = kibo.ask(R"({"cmd":"tree"})");
    // Both positions come from one tree, so they describe the same moment.
    EXPECT_EQ(find(tree["objects"], "Indicator")["position"], find(tree["objects"], "Capitol1/Game1")["position"]) << tree.dump();
    EXPECT_EQ(find(tree["objects"], "Indicator/GameMarker")["active"], true);

    EXPECT_EQ(kibo.ask(R"({"cmd":"key","key":"Escape"})")["ok"], true);
    EXPECT_EQ(kibo.ask(R"({"cmd":"frames","n":5})")["scene"], "Interface");
    EXPECT_EQ(kibo.ask(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(kibo.wait(), 0);
}

}  // namespace
