/*
 * Supplies the helpers the interface tests share: write scenes, start an engine on one, inject
 * input and wait for a scene change. The helpers that run frames or look up objects use the engine
 * that start creates, so start comes before them. Each call to start replaces the engine and the
 * navigator but keeps the play list and settings, which lets a test prepare those first. State
 * that outlives an engine is cleared in both the constructor and the destructor.
 */
#pragma once
// Menu scenes written to a temporary content folder, run headless, tapped through injected input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/ScreenProjection.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Interface/CapitolInterface/IntroVideo.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Visual/FadeScreen/LoadingScreen.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Interface::test {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;

class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() {
        resetProcessState();
        // Set after the reset, which starts the platform state over.
        kibo::Platform::get().setDataFolder(dir.path() / "data");
    }
    ~InterfaceFixture() override {
        // The engine goes first, so the scene is torn down while the shared state it may use is
        // still in place.
        t.reset();
        resetProcessState();
    }
    static void resetProcessState() {
        ActionList::ResetAll();
        KiboUtils::Data::SettingsFactory::Reset();
        Navigation::Navigator::ResetInstance();
        Video::MovieConfig::lastInstance.reset();
        CapitolInterface::setPlayedIntro(false);
        kibo::Platform::reset();
        Sound::SoundManager::reset();
    }

    void scene(const std::string& name, const std::string& json) {
        kibo::test::writeFile(dir.path() / "scenes" / (name + ".json"), json);
    }
    // A scene holding only a root object (a stand-in for scenes other modules own).
    void emptyScene(const std::string& name) { scene(name, R"({"objects":[{"name":"Root"}]})"); }
    void start(const std::string& sceneName) {
        // The old engine is gone before the new one is built, so two never exist together.
        // Resetting the navigator also drops its loading screen template, so useLoadingScreen has
        // to be called after start.
        t.reset();
        Navigation::Navigator::ResetInstance();
        t = std::make_unique<kibo::test::TestEngine>(dir.path(), 0.05);
        ASSERT_TRUE(t->engine().loadSceneNow(sceneName));
        t->frames(2);
    }
    // Covers scene changes with the product's loading screen, as the running product does.
    void useLoadingScreen() {
        const std::filesystem::path source = std::filesystem::path(KIBO_SOURCE_DIR) / "content";
        // A link avoids copying the resources. Creating it a second time would throw, hence the
        // check; the template copy below overwrites for the same reason.
        if (!std::filesystem::exists(dir.path() / "resources")) std::filesystem::create_directory_symlink(source / "resources", dir.path() / "resources");
        std::filesystem::create_directories(dir.path() / "templates");
        std::filesystem::copy_file(source / "templates" / "LoadingScreen.json", dir.path() / "templates" / "LoadingScreen.json",
                                   std::filesystem::copy_options::overwrite_existing);
        Navigation::Navigator::getInstance().setLoadingScreenTemplate<Visual::FadeScreen::LoadingScreen>(kibo::TemplateRef{"LoadingScreen"});
    }
    std::string active() const { return t->engine().activeSceneName(); }
    // Runs frames until `name` is the active scene and the navigator is idle (at most 100).
    void waitFor(const std::string& name) {
        // The new scene is active while the loading screen is still fading out, so the name alone
        // is not enough to wait for.
        for (int i = 0; i < 100 && (active() != name || Navigation::Navigator::getInstance().isLoading()); ++i) t->frames(1);
        // A failed ASSERT returns only from this helper; the calling test carries on.
        ASSERT_EQ(active(), name);
        t->frames(2);
    }
    kibo::SceneObject* find(const std::string& path) const { return t->engine().findByPath(path); }

    static void pointer(kibo::InputEvent::Type type, kibo::Vec2 world) {
        kibo::InputEvent e;
        e.type = type;
        // Input events carry screen positions, while the tests place objects in world units.
        e.position = kibo::worldToScreen({world.x, world.y, 0});
        kibo::Input::push(e);
    }
    void tapAt(kibo::Vec2 world) {
        pointer(kibo::InputEvent::Type::PointerDown, world);
        // Press and release get a frame each, so the engine sees the button held before it is let
        // go. The key helper does the same.
        t->frames(1);
        pointer(kibo::InputEvent::Type::PointerUp, world);
        t->frames(1);
    }
    void tap(const std::string& path) {
        kibo::SceneObject* o = find(path);
        ASSERT_TRUE(o) << path;
        kibo::Vec3 p = o->transform().position();
        tapAt({p.x, p.y});
    }
    void key(kibo::KeyCode code) {
        kibo::InputEvent down;
        down.type = kibo::InputEvent::Type::KeyDown;
        down.key = code;
        kibo::Input::push(down);
        t->frames(1);
        kibo::InputEvent up = down;
        up.type = kibo::InputEvent::Type::KeyUp;
        kibo::Input::push(up);
        t->frames(1);
    }

    static ActionList& chapter(std::vector<InterfaceAction> actions) {
        // After ResetAll the first chapter added gets index 0, which is where the tests look for
        // it.
        int index = ActionList::AddCapitol(std::make_shared<std::vector<InterfaceAction>>(std::move(actions)));
        return *ActionList::chapters()[static_cast<std::size_t>(index)];
    }

    // Declared before the engine and so destroyed after it, which keeps the content folder in
    // place as long as an engine may read it.
    kibo::test::TempDir dir;
    std::unique_ptr<kibo::test::TestEngine> t;
};

}  // namespace KiboUtils::Interface::test
