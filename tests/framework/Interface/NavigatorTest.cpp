/*
 * Tests the scene navigator and the scene init monitor with a loading screen timed in frames. A
 * request creates the screen, which raises fadeDone with 1 once it covers the display; it is then
 * handed the load operation and waits for that and for the new scene's monitor before raising 0,
 * and the navigator becomes idle. Each scene has its own navigation event system, so listeners are
 * lost with a change and have to be added again. Navigator, platform and connectivity state are
 * process-wide and reset by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "framework/Data/Connectivity/ConnectivityStatus.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Navigation/SceneInitMonitor.h"
#include "tests/support/TestEngine.h"

using namespace kibo;
using namespace KiboUtils::Interface::Events;
using KiboUtils::Data::Connectivity::ConnectivityState;
using KiboUtils::Data::Connectivity::ConnectivityStatus;
using KiboUtils::Interface::Navigation::Navigator;
using KiboUtils::Interface::Navigation::SceneInitMonitor;
using KiboUtils::Visual::FadeScreen::ILoadingScreen;

namespace {

// A loading screen that covers the display `kFadeFrames` frames after its fade-in starts, and fades
// out `kFadeFrames` frames after the load is done and the new scene's monitor reports initialised.
class FakeLoadingScreen : public Component, public ILoadingScreen {
    KIBO_COMPONENT(FakeLoadingScreen)
public:
    static constexpr int kFadeFrames = 3;
    // Static because each screen destroys itself after its fade-out; the count has to outlive it.
    // The fixture sets it back to 0.
    static inline int fadeIns = 0;

    SubscriptionId subscribeFadeDone(FadeDoneHandler handler) override { return fadeDone.subscribe(std::move(handler)); }
    void unsubscribeFadeDone(SubscriptionId id) override { fadeDone.unsubscribe(id); }
    void startFadeIn() override {
        ++fadeIns;
        framesLeft = kFadeFrames;
        fadingIn = true;
    }
    // Only stores the operation; update does the waiting and raises the event.
    void startFadeOut(std::shared_ptr<SceneLoadOperation> op) override { operation = std::move(op); }
    void ShowLoadingText() override { loadingText = true; }
    float getDuration() const override { return 0.05f; }
    void forceVisible(bool visible) override { forcedVisible = visible; }
    void CleanupTweens() override {}

    bool loadingText = false;
    bool forcedVisible = false;

protected:
    // The screen has to survive the change it covers, or the end of the fade-out would never be
    // reported.
    void onCreate() override { sceneObject().keepAcrossScenes(); }
    void update() override {
        // The counter drops only while fading in. Starting from 3 it reads 2, 1, 0 and the event
        // comes on the third update. The flag is cleared before the event, so a fade started by a
        // handler is not undone.
        if (fadingIn && --framesLeft <= 0) {
            fadingIn = false;
            fadeDone.raise(this, 1);
        } else if (operation && operation->isDone() && initDone()) {
            // The fade-in left the counter at 0, and it goes on down: -1, -2, -3. The third update
            // after load and monitor are ready ends the fade-out.
            if (--framesLeft <= -kFadeFrames) {
                operation.reset();
                // Raised before the object is destroyed, because handlers are given a pointer to
                // this screen.
                fadeDone.raise(this, 0);
                SceneObject::destroy(&sceneObject());
            }
        }
    }

private:
    // A scene without a monitor counts as ready, otherwise its loading screen would never leave.
    // Asked only once the operation is done, so that the new scene's monitor is the one consulted.
    static bool initDone() { return !SceneInitMonitor::Instance || SceneInitMonitor::Instance->IsInitDone(); }
    Event<ILoadingScreen*, int> fadeDone;
    std::shared_ptr<SceneLoadOperation> operation;
    int framesLeft = 0;
    bool fadingIn = false;
};
// The name has to match the "type" used in the Loading template.
KIBO_REGISTER_COMPONENT(FakeLoadingScreen, "FakeLoadingScreen")
void FakeLoadingScreen::describe(TypeBuilder<FakeLoadingScreen>&) {}

class NavigatorTest : public ::testing::Test {
protected:
    NavigatorTest() {
        Navigator::ResetInstance();
        Platform::reset();
        Platform::get().setDataFolder(dir.path() / "data");
        // A CHECKING status left by another test would hold back changes to the Interface scene.
        ConnectivityState::SetStatus(ConnectivityStatus::NOT_CHECKED);
        FakeLoadingScreen::fadeIns = 0;
        // Bare scenes for the targets the tests ask for, including those that start events map to
        // by themselves.
        for (const char* name : {"Home", "A", "B", "Interface", "Interface_Capitol", "VideoPlayer", "DifficultySelector", "cap1game1"})
            scene(name, R"({"objects":[{"name":"Root"}]})");
        test::writeFile(dir.path() / "templates" / "Loading.json",
                        R"({"objects":[{"name":"Loading","components":[{"type":"FakeLoadingScreen"}]}]})");
        engine = std::make_unique<test::TestEngine>(dir.path());
        // Home is therefore the previous scene of the first change in a test.
        engine->engine().loadSceneNow("Home");
    }
    ~NavigatorTest() override {
        // The engine goes before the navigator, so the scene is torn down while the navigator
        // still exists.
        engine.reset();
        Navigator::ResetInstance();
        ConnectivityState::SetStatus(ConnectivityStatus::NOT_CHECKED);
    }
    void scene(const std::string& name, const std::string& json) { test::writeFile(dir.path() / "scenes" / (name + ".json"), json); }
    Navigator& navigatorWithScreen() {
        Navigator& n = Navigator::getInstance();
        // Tests that call getInstance alone run without a template, which is how the uncovered and
        // failing cases are reached.
        n.setLoadingScreenTemplate<FakeLoadingScreen>(TemplateRef{"Loading"});
        return n;
    }
    std::string active() const { return engine->engine().activeSceneName(); }
    // Collects the completion events of the current scene's event system.
    std::vector<NavigationEventParams>& recordCompletions() {
        // Stores a copy of the record, so what was collected stays as it was when the event came,
        // even if the shared record changes later.
        NavigationEventSystem::getInstance().subscribeComplete([this](NavigationEventParamsPtr p) { completions.push_back(*p); });
        return completions;
    }
    // Runs frames until `scene` is active, then, as a scene's script would, fetches the navigator
    // (which registers with the new scene's event system) and listens for the completion.
    std::vector<NavigationEventParams>& completionsInNewScene(const std::string& scene) {
        // Bounded, so that a change that never happens fails the check below instead of hanging.
        for (int i = 0; i < 60 && active() != scene; ++i) engine->frames(1);
        EXPECT_EQ(active(), scene);
        Navigator::getInstance();
        recordCompletions();
        // Well over the three updates of the fade-out, so a second, unwanted completion would be
        // collected too.
        engine->frames(20);
        return completions;
    }
    static void start(NavigationTargetType target, std::string scene = "", EventType type = EventType::START) {
        NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
            std::make_shared<NavigationEventParams>(type, target, std::move(scene)));
    }

    test::TempDir dir;
    std::unique_ptr<test::TestEngine> engine;
    std::vector<NavigationEventParams> completions;
};

TEST_F(NavigatorTest, WithoutTemplateLoadsAtOnceUncoveredAndRaisesNoCompletion) {
    Navigator& n = Navigator::getInstance();
    EXPECT_TRUE(engine->logged("Created Navigator instance!"));
    recordCompletions();
    EXPECT_TRUE(n.LoadLevel("A"));
    // With no screen to wait for, the navigator is idle again as soon as LoadLevel returns; the
    // active scene is checked two frames later.
    EXPECT_FALSE(n.isLoading());
    EXPECT_TRUE(engine->logged("Loading:A"));
    EXPECT_TRUE(engine->logged("No loading screen template exists, loading A without one."));
    engine->frames(2);
    EXPECT_EQ(active(), "A");
    EXPECT_EQ(n.previouseScene, "Home");
    EXPECT_TRUE(completions.empty());
}

TEST_F(NavigatorTest, SecondRequestDuringAChangeIsRefusedAndOnlyTheFirstLoads) {
    Navigator& n = navigatorWithScreen();
    ASSERT_TRUE(n.LoadLevel("A"));
    EXPECT_TRUE(n.isLoading());
    EXPECT_FALSE(n.LoadLevel("B"));
    EXPECT_TRUE(engine->logged("Could not load level B, because level: A is already loading."));
    std::vector<NavigationEventParams>& done = completionsInNewScene("A");
    EXPECT_FALSE(n.isLoading());
    // The refused request did not bring up a screen of its own.
    EXPECT_EQ(FakeLoadingScreen::fadeIns, 1);
    // The first direct change completes with a fresh MAIN record.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].type, EventType::COMPLETE);
    EXPECT_EQ(done[0].targetType, NavigationTargetType::MAIN);
    EXPECT_EQ(Platform::get().crashMetadata("LOADED_SCENE"), "A");
}

TEST_F(NavigatorTest, StartEventsMapToScenesByTargetType) {
    navigatorWithScreen();
    struct Case {
        NavigationTargetType target;
        std::string navigationTarget;
        std::string expected;
    };
    // GAME takes the scene name from the event, while the other targets lead to fixed scenes:
    // GAME_DIFICULTY opens DifficultySelector although the event names cap1game1. Each pass starts
    // from the scene the last one reached, so it also relies on the navigator having registered
    // with that scene's event system.
    for (const Case& c : {Case{NavigationTargetType::CAPITOL, "", "Interface_Capitol"},
                          Case{NavigationTargetType::GAME, "cap1game1", "cap1game1"},
                          Case{NavigationTargetType::GAME_DIFICULTY, "cap1game1", "DifficultySelector"},
                          Case{NavigationTargetType::MOVIE, "", "VideoPlayer"}}) {
        start(c.target, c.navigationTarget);
        // Enough for a fade-in of 3 frames, the load and a fade-out of 3.
        engine->frames(20);
        EXPECT_EQ(active(), c.expected);
        ASSERT_TRUE(Navigator::getInstance().currentNavParam);
        // Dispatched as START, the navigator's record reads COMPLETE after the change and keeps
        // its target type.
        EXPECT_EQ(Navigator::getInstance().currentNavParam->type, EventType::COMPLETE);
        EXPECT_EQ(Navigator::getInstance().currentNavParam->targetType, c.target);
    }
}

TEST_F(NavigatorTest, CompleteAndMainStartEventsLoadNothing) {
    navigatorWithScreen();
    start(NavigationTargetType::CAPITOL, "", EventType::COMPLETE);
    // A COMPLETE event is not even remembered, whereas the MAIN start below is stored as the
    // current record but loads nothing.
    EXPECT_FALSE(Navigator::getInstance().currentNavParam);
    start(NavigationTargetType::MAIN);
    engine->frames(10);
    EXPECT_EQ(active(), "Home");
    ASSERT_TRUE(Navigator::getInstance().currentNavParam);
    EXPECT_EQ(Navigator::getInstance().currentNavParam->targetType, NavigationTargetType::MAIN);
    EXPECT_EQ(FakeLoadingScreen::fadeIns, 0);
}

TEST_F(NavigatorTest, DirectLoadAfterAnEventCompletesWithTheEarlierParameters) {
    Navigator& n = navigatorWithScreen();
    // Leaves a CAPITOL record behind. A direct load brings no parameters of its own, so its
    // completion reports that record instead of the MAIN one seen when no event came before.
    start(NavigationTargetType::CAPITOL);
    engine->frames(20);
    ASSERT_TRUE(n.LoadLevel("A"));
    std::vector<NavigationEventParams>& done = completionsInNewScene("A");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].type, EventType::COMPLETE);
    EXPECT_EQ(done[0].targetType, NavigationTargetType::CAPITOL);
}

TEST_F(NavigatorTest, CheckingConnectivityHoldsOnlyTheInterfaceScene) {
    Navigator& n = navigatorWithScreen();
    ConnectivityState::SetStatus(ConnectivityStatus::CHECKING);
    ASSERT_TRUE(n.LoadLevel("A"));
    // The status is still CHECKING, so this shows that other scenes do not wait for it.
    engine->frames(20);
    EXPECT_EQ(active(), "A");

    ASSERT_TRUE(n.LoadLevel("Interface"));
    // Many times what the fades need, so staying in A is due to the status and not to a slow load.
    engine->frames(60);
    EXPECT_EQ(active(), "A");
    EXPECT_TRUE(n.isLoading());
    // The pending change goes ahead on the new status, without a second request.
    ConnectivityState::SetStatus(ConnectivityStatus::CONNECTED);
    engine->frames(20);
    EXPECT_EQ(active(), "Interface");
    EXPECT_FALSE(n.isLoading());
}

TEST_F(NavigatorTest, SubscriptionsOfThePreviousSceneAreDropped) {
    Navigator& n = navigatorWithScreen();
    int oldSceneStarts = 0;
    NavigationEventSystem::getInstance().subscribeStart([&](NavigationEventParamsPtr) { ++oldSceneStarts; });
    std::vector<NavigationEventParams>& done = recordCompletions();
    ASSERT_TRUE(n.LoadLevel("A"));
    engine->frames(20);
    EXPECT_TRUE(done.empty());  // the old scene's listener went with its scene
    // Goes to the event system of scene A, where neither of the listeners added in Home is
    // present.
    start(NavigationTargetType::CAPITOL);
    engine->frames(20);
    EXPECT_EQ(active(), "Interface_Capitol");  // the navigator registered again with the new system
    // This listener was in place when LoadLevel was called, so zero also shows that a direct load
    // dispatches no start event.
    EXPECT_EQ(oldSceneStarts, 0);
    EXPECT_TRUE(done.empty());
}

TEST_F(NavigatorTest, LoadingScreenWaitsForTheNewScenesMonitor) {
    // With FixedDelay 2 the monitor reports ready by itself after 2 seconds.
    scene("Slow", R"({"objects":[{"name":"Init","components":[{"type":"SceneInitMonitor","FixedDelay":2}]}]})");
    Navigator& n = navigatorWithScreen();
    ASSERT_TRUE(n.LoadLevel("Slow"));
    engine->frames(10);
    ASSERT_EQ(active(), "Slow");
    ASSERT_NE(SceneInitMonitor::Instance, nullptr);
    // 1.8 s plus the few frames already spent in the scene stays under the delay; the 0.3 s below
    // brings it to at least 2.1 s, which is past it.
    engine->seconds(1.8);
    EXPECT_FALSE(SceneInitMonitor::Instance->IsInitDone());
    EXPECT_TRUE(n.isLoading());
    engine->seconds(0.3);
    EXPECT_TRUE(SceneInitMonitor::Instance->IsInitDone());
    // The fade-out starts counting only when the monitor is ready, so it needs its three updates
    // after that; two more are margin.
    engine->frames(FakeLoadingScreen::kFadeFrames + 2);
    EXPECT_FALSE(n.isLoading());
}

TEST_F(NavigatorTest, ForcedLoadingScreenIsSingleAndGoesWithTheNextLoad) {
    Navigator& n = Navigator::getInstance();
    // Without a template the request gives null and a log line, not an exception as
    // LoadScemeDelayed does.
    EXPECT_EQ(n.ShowLoadingScreenTillNextScene(true, true), nullptr);
    EXPECT_TRUE(engine->logged("Could not create loading screen!"));
    navigatorWithScreen();
    auto* screen = dynamic_cast<FakeLoadingScreen*>(n.ShowLoadingScreenTillNextScene(true, true));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->loadingText);
    EXPECT_TRUE(screen->forcedVisible);
    EXPECT_EQ(screen->sceneObject().name(), "FORCED_LOADING_SCREEN");
    // Null although a template exists now, because the first forced screen is still there.
    EXPECT_EQ(n.ShowLoadingScreenTillNextScene(false, false), nullptr);
    // The Ref turns empty when its object is destroyed, so it can be tested after the load, when
    // the raw `screen` pointer must no longer be used.
    Ref<SceneObject> forced(&screen->sceneObject());
    n.LoadLevel("A");
    engine->frames(1);
    EXPECT_FALSE(forced);
}

TEST_F(NavigatorTest, DelayedLoadNeedsATemplateAndLeavesTheChangeToTheCaller) {
    Navigator& n = Navigator::getInstance();
    EXPECT_THROW(n.LoadScemeDelayed("A"), InvalidOperationError);
    navigatorWithScreen();
    ILoadingScreen* screen = n.LoadScemeDelayed("A");
    ASSERT_NE(screen, nullptr);
    // Long past the fade-in, yet Home stays active: the navigator only remembers the target and
    // returns the screen, and the caller has to make the change.
    engine->frames(10);
    EXPECT_EQ(active(), "Home");
    EXPECT_EQ(n.sceneToLoad(), "A");
}

// Monitors on a scene of their own.
class SceneInitMonitorTest : public NavigatorTest {
protected:
    // `fields` is appended inside the component object, so it is either empty or starts with a
    // comma.
    SceneInitMonitor* monitor(const std::string& fields) {
        scene("M", R"({"objects":[{"name":"Init","components":[{"type":"SceneInitMonitor")" + fields + "}]}]}");
        // Loads directly, past the navigator, so no loading screen affects the timing.
        engine->engine().loadSceneNow("M");
        return SceneObject::find("Init")->getComponent<SceneInitMonitor>();
    }
};

TEST_F(SceneInitMonitorTest, InvalidSettingsFailAtCreation) {
    struct Case {
        std::string fields;
        std::string message;
    };
    for (const Case& c : {Case{R"(,"FixedDelay":1,"Timeout":1)", "FixedDelay and Timeout are mutually exclusive."},
                          Case{R"(,"Timeout":-1)", "Timeout must be positive!"}}) {
        monitor(c.fields);
        // The error raised while the scene is created reaches the test as a log line, and the
        // monitor does not become the current instance.
        EXPECT_TRUE(engine->logged(c.message)) << c.fields;
        EXPECT_EQ(SceneInitMonitor::Instance, nullptr) << c.fields;
    }
}

TEST_F(SceneInitMonitorTest, WaitGivesUpAfterThePresetTimeoutInUnscaledTime) {
    SceneInitMonitor* m = monitor(R"(,"Timeout":10)");
    int timedOut = 0;
    m->TimedOut.subscribe([&] { ++timedOut; });
    bool ended = false;
    // The pointers are passed as parameters, not captured. A coroutine keeps its parameters in its
    // own frame, while captures would live in this temporary lambda and be gone when the routine
    // resumes.
    m->startRoutine([](SceneInitMonitor* m, bool* ended) -> Routine {
        // 0 means no override, so the preset Timeout of 10 applies.
        co_await m->WaitForInitDone(0);
        *ended = true;
    }(m, &ended));
    // At half speed a scaled clock would show only about 5 s after 10 s. Ending between 9.9 and
    // 10.1 s shows that the wait ignores the time scale, which is global and so put back below.
    Time::setTimeScale(0.5f);
    engine->seconds(9.9);
    EXPECT_FALSE(ended);
    engine->seconds(0.2);
    Time::setTimeScale(1.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(timedOut, 1);
    EXPECT_TRUE(engine->logged("SceneInit timed out!"));
    // More time must not raise the event a second time.
    engine->seconds(2);
    EXPECT_EQ(timedOut, 1);
}

TEST_F(SceneInitMonitorTest, WaitEndsTheFrameAfterInitDoneAndReportsAnOverride) {
    SceneInitMonitor* m = monitor(R"(,"Timeout":10)");
    bool ended = false;
    m->startRoutine([](SceneInitMonitor* m, bool* ended) -> Routine {
        // A value other than 0 replaces the preset, 3 in place of 10 here, and the replacement is
        // logged.
        co_await m->WaitForInitDone(3);
        *ended = true;
    }(m, &ended));
    engine->frames(2);
    EXPECT_TRUE(engine->logged("Waiting for scene to initialize (Init)"));
    EXPECT_TRUE(engine->logged("Arg timeout 3 overrides pre filled Timeout 10"));
    m->InitDone();
    // The wait does not end in the first frame after InitDone but in the second.
    engine->frames(1);
    EXPECT_FALSE(ended);
    engine->frames(1);
    EXPECT_TRUE(ended);
    // The same rule as for the Timeout field, but called from code the error is thrown to the
    // caller.
    EXPECT_THROW(m->SetTimeout(-1), ArgumentError);
}

TEST_F(SceneInitMonitorTest, SecondMonitorOverridesTheFirstWithAnError) {
    SceneInitMonitor* first = monitor("");
    Ref<SceneObject> second = SceneObject::create("Second");
    second->addComponent<SceneInitMonitor>();
    engine->frames(1);
    EXPECT_TRUE(engine->logged("Multiple SceneInitMonitor instances detected! Overriding old instance!"));
    // The newest monitor wins; the first one still exists but is no longer the current instance.
    EXPECT_NE(SceneInitMonitor::Instance, first);
    SceneObject::destroyNow(second.get());
    // Destroying the current monitor leaves none; the first does not take its place again.
    EXPECT_EQ(SceneInitMonitor::Instance, nullptr);
}

}  // namespace
