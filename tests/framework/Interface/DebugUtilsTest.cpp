/*
 * Loads a menu with two debug buttons and checks that one shows its object's name as its label and
 * opens the scene of that name when clicked, while the one without a Button reports the problem in
 * the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

using namespace kibo;

namespace {

TEST(DebugSceneButtonTest, LabelsItselfWithItsNameAndOpensThatScene) {
    test::TempDir dir;
    test::writeFile(dir.path() / "scenes" / "Menu.json", R"({"objects":[
        {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
          {"name":"cap1game1","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"},{"type":"DebugSceneButton"}],
           "children":[{"name":"Label","components":[{"type":"RectTransform"},{"type":"Text","text":"?"}]}]},
          {"name":"Broken","components":[{"type":"RectTransform"},{"type":"DebugSceneButton"}]}]}]})");
    // The target scene must exist under the button's name, since that name is what gets opened.
    test::writeFile(dir.path() / "scenes" / "cap1game1.json", R"({"objects":[]})");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Menu"));
    SceneObject* button = SceneObject::find("Canvas/cap1game1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->findChild("Label")->getComponent<Text>()->text, "cap1game1");
    EXPECT_TRUE(t.logged("DebugSceneButton on \"Canvas/Broken\" has no button to listen to."));
    // Raises the click event directly, so no pointer position or layout is involved; the scene
    // change follows within one frame.
    button->getComponent<Button>()->onClick.raise();
    t.frames(1);
    EXPECT_EQ(t.engine().activeSceneName(), "cap1game1");
}

}  // namespace
