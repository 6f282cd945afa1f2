/*
 * Tests the check that goes through the scenes and templates of a content directory and gathers
 * its findings as text. A component registered here adds a rule of its own through checkContent.
 * The first test writes files that are wrong in different ways beside one that is right, and the
 * second runs the check over the product's real content.
 */
#include <gtest/gtest.h>

#include "app/ContentCheck.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

// A component that needs at least three entries.
class NeedsThree : public Component {
    KIBO_COMPONENT(NeedsThree)
public:
    std::vector<int> items;
    // Adds just the bare fault; the checker puts the file, object and component in front, as the
    // expected texts below show.
    void checkContent(std::vector<std::string>& problems) const override {
        if (items.size() < 3) problems.push_back("field \"items\": needs 3 entries, has " + std::to_string(items.size()));
    }
};
// The JSON in these tests uses this registered name, not the class name.
KIBO_REGISTER_COMPONENT(NeedsThree, "TestNeedsThree")
void NeedsThree::describe(TypeBuilder<NeedsThree>& t) { t.field("items", &NeedsThree::items); }

bool hasProblem(const app::ContentCheckResult& r, const std::string& text) {
    for (const auto& p : r.problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(ContentCheckTest, EveryWrongFileObjectAndFieldIsReported) {
    test::TempDir dir;
    // Exactly three entries meet the rule, so no problem may mention this file.
    test::writeFile(dir.path() / "scenes" / "Good.json",
                    R"({"objects":[{"name":"A","components":[{"type":"TestNeedsThree","items":[1,2,3]}]}]})");
    test::writeFile(dir.path() / "scenes" / "Bad.json", R"({"objects":[
        {"name":"Pic","components":[{"type":"SpriteRenderer","sprite":"Sprites/missing"}]},
        {"name":"Short","components":[{"type":"TestNeedsThree","items":[1]}]}]})");
    // A fault that stops reading its file: the file's first such fault is reported.
    test::writeFile(dir.path() / "scenes" / "Spawn.json",
                    R"({"objects":[{"name":"Spawner","children":[{"name":"Inner","template":"NoSuchTemplate"}]}]})");
    test::writeFile(dir.path() / "scenes" / "Broken.json", R"({"objects":[{"name":"X","components":[{"type":"NoSuchType"}]}]})");
    // An empty list in a template shows that templates go through the same check as scenes.
    test::writeFile(dir.path() / "templates" / "Ball.json", R"({"objects":[{"name":"Ball","components":[
        {"type":"TestNeedsThree","items":[]}]}]})");
    app::ContentCheckResult r = app::checkContent(dir.path());
    // A file that stops being read at a fault still counts: Good, Bad, Spawn and Broken make four.
    EXPECT_EQ(r.scenes, 4);
    EXPECT_EQ(r.templates, 1);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(hasProblem(r, "scenes/Bad.json: object \"Short\": component TestNeedsThree: field \"items\": needs 3 entries, has 1"));
    EXPECT_TRUE(hasProblem(r, "scenes/Bad.json: object \"Pic\""));
    EXPECT_TRUE(hasProblem(r, "Sprites/missing"));
    EXPECT_TRUE(hasProblem(r, "scenes/Spawn.json: object \"Spawner/Inner\": its template cannot be read"));
    EXPECT_TRUE(hasProblem(r, "scenes/Broken.json: object \"X\""));
    EXPECT_TRUE(hasProblem(r, "templates/Ball.json: object \"Ball\": component TestNeedsThree"));
    EXPECT_FALSE(hasProblem(r, "Good.json"));
}

TEST(ContentCheckTest, TheProductsContentPasses) {
    app::ContentCheckResult r = app::checkContent(std::filesystem::path(KIBO_SOURCE_DIR) / "content");
    EXPECT_TRUE(r.ok()) << ::testing::PrintToString(r.problems);
    // A directory without scenes would also have no problems, so the count shows that something
    // was really checked.
    EXPECT_GE(r.scenes, 3);
}

}  // namespace
