/*
 * Runs scene changes through the Navigator with a loading screen laid over them, and checks the
 * order of covering, loading, holding and uncovering. Scenes and templates are JSON files written
 * to a temporary directory before the engine starts, and LoadLevel brings up the screen from the
 * registered template. The tests poll conditions frame by frame through secondsUntil(), which also
 * gives the elapsed game time. The Navigator and the mouse capture switch are reached through
 * global accessors, so their state can still be checked once the screen is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Visual/FadeScreen/LoadingScreen.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using KiboUtils::Events::MouseEventProccessor;
using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Visual::FadeScreen::ILoadingScreen;
using KiboUtils::Visual::FadeScreen::LoadingScreen;

namespace {

// Each sprite sits on a layer of its own, so a test can tell from the text's layer which sprite it
// was taken from. The component names its sprites by path from the root, as in "Loading/Bg".
const char* kTemplate = R"({"objects":[{"name":"Loading","components":[{"type":"LoadingScreen","duration":0.5,
    "bg":"Loading/Bg","characters":["Loading/Kid"],"animObject":"Loading/Star"}],
  "children":[
    {"name":"Bg","components":[{"type":"SpriteRenderer","sortingLayerName":"Layer5"}]},
    {"name":"Kid","components":[{"type":"SpriteRenderer","sortingLayerName":"Layer6"}]},
    {"name":"Star","components":[{"type":"SpriteRenderer","sortingLayerName":"Layer7"}]}]}]})";

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        // The Navigator is shared between tests, so it is reset before anything is set on it. The
        // scene files must be on disk before Home is loaded, and the template is registered on the
        // new instance.
        Navigator::ResetInstance();
        for (const char* name : {"Home", "A", "Interface"}) test::writeFile(dir.path() / "scenes" / (std::string(name) + ".json"), R"({"objects":[]})");
        test::writeFile(dir.path() / "scenes" / "Slow.json",
                        R"({"objects":[{"name":"Init","components":[{"type":"SceneInitMonitor","FixedDelay":1}]}]})");
        test::writeFile(dir.path() / "templates" / "Loading.json", kTemplate);
        test::writeFile(dir.path() / "templates" / "NoBackground.json",
                        R"({"objects":[{"name":"Loading","components":[{"type":"LoadingScreen","characters":["Loading/Kid"],
                            "animObject":"Loading/Star"}],"children":[
                          {"name":"Kid","components":[{"type":"SpriteRenderer","sortingLayerName":"Layer6"}]},
                          {"name":"Star","components":[{"type":"SpriteRenderer","sortingLayerName":"Layer7"}]}]}]})");
        engine = std::make_unique<test::TestEngine>(dir.path(), 0.05);
        engine->engine().loadSceneNow("Home");
        navigator().setLoadingScreenTemplate<LoadingScreen>(TemplateRef{"Loading"});
    }
    ~LoadingScreenTest() override {
        // The engine goes first, while the Navigator its objects may use still exists; only then
        // is the instance reset for the next test.
        engine.reset();
        Navigator::ResetInstance();
    }
    static Navigator& navigator() { return Navigator::getInstance(); }
    // Seconds of game time until `done` holds (at most 10).
    double secondsUntil(const std::function<bool()>& done) {
        double t = 0;
        // The condition is tested before each frame, so one that already holds gives 0. A timeout
        // does not fail by itself but returns about 10, so callers must check the time or the
        // condition afterwards.
        while (!done() && t < 10) {
            engine->frames(1);
            t += engine->step();
        }
        return t;
    }
    // Looked up again on each call because the object disappears after the fade out; the result is
    // then null, and a pointer kept from earlier must not be used.
    LoadingScreen* screen() {
        SceneObject* o = SceneObject::find("Loading");
        return o ? o->getComponent<LoadingScreen>() : nullptr;
    }
    test::TempDir dir;
    std::unique_ptr<test::TestEngine> engine;
};

TEST_F(LoadingScreenTest, CoversAfterItsDurationAndUncoversAfterTheNewSceneIsReady) {
    std::vector<int> states;
    ASSERT_TRUE(navigator().LoadLevel("Slow"));
    LoadingScreen* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->bg->color().a, 0.0f);
    // The screen exists only after LoadLevel, so this is the earliest point to subscribe; the
    // half-second fade in leaves time before the first report.
    s->subscribeFadeDone([&](ILoadingScreen*, int state) { states.push_back(state); });
    EXPECT_FALSE(MouseEventProccessor::Instance()->captureEvents());
    double covered = secondsUntil([&] { return !states.empty(); });
    // The tolerance allows for two steps of 0.05 s.
    EXPECT_NEAR(covered, 0.5, 0.11);
    EXPECT_FLOAT_EQ(s->characters[0]->color().a, 1.0f);
    // The scene loads, its monitor holds for one second, then the half-second fade out runs.
    double uncovered = secondsUntil([&] { return states.size() == 2; });
    EXPECT_EQ(engine->engine().activeSceneName(), "Slow");
    EXPECT_NEAR(uncovered, 1.5, 0.2);
    // State 1 reports the screen fully covered and 0 uncovered again.
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
    engine->frames(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(MouseEventProccessor::Instance()->captureEvents());
    EXPECT_FALSE(navigator().isLoading());
}

TEST_F(LoadingScreenTest, FadeOutIntoTheMainInterfaceLeavesItsCaptureSwitchAlone) {
    ASSERT_TRUE(navigator().LoadLevel("Interface"));
    bool capturedOnArrival = true;
    secondsUntil([&] {
        // The condition doubles as a hook that runs before each frame. The first check that finds
        // Interface active turns capture off, and the flag keeps that from happening twice.
        if (engine->engine().activeSceneName() == "Interface" && capturedOnArrival) {
            MouseEventProccessor::Instance()->captureEvents(false);  // as the main interface may
            capturedOnArrival = false;
        }
        return !navigator().isLoading();
    });
    EXPECT_FALSE(navigator().isLoading());
    // After the "Slow" scene capture comes back on; here it must stay as the new scene left it.
    EXPECT_FALSE(MouseEventProccessor::Instance()->captureEvents());
}

TEST_F(LoadingScreenTest, LoadingTextTakesItsLayerFromTheFirstSpriteAvailable) {
    struct Case {
        const char* tmpl;
        const char* layer;
    };
    // With a background the text takes Layer5. Without one it takes the star's Layer7 and not the
    // character's Layer6, so the animated object comes before the characters.
    for (const Case& c : {Case{"Loading", "Layer5"}, Case{"NoBackground", "Layer7"}}) {
        Ref<SceneObject> o = engine->engine().instantiate(TemplateRef{c.tmpl});
        auto* s = o->getComponent<LoadingScreen>();
        s->ShowLoadingText();
        auto* text = o->findChild("LoadingText")->getComponent<TextRenderer>();
        EXPECT_EQ(text->sortingLayerName(), c.layer) << c.tmpl;
        EXPECT_FLOAT_EQ(text->color().a, 0.0f);
        EXPECT_EQ(text->sortingOrder(), 5);
        s->forceVisible(true);
        EXPECT_FLOAT_EQ(text->color().a, 1.0f);
        // Both templates name their root "Loading", so the first is removed at once to keep the
        // paths of the second from meeting two such roots.
        SceneObject::destroyNow(o.get());
    }
    Ref<SceneObject> bare = SceneObject::create("Bare");
    EXPECT_THROW(bare->addComponent<LoadingScreen>()->ShowLoadingText(), InvalidOperationError);
}

}  // namespace
