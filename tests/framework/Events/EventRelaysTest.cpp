/*
 * Drives keyboard, collider, particle and named-call event relays through a test engine and checks
 * what their subscribers receive. Most cases set up a component, subscribe a callback that records
 * into a log or counter, advance frames, then compare the record. Queued input and physics produce
 * events only while frames run, so each expectation has to follow a frame step. The keyboard relay
 * is reached through a shared instance, while the others are components added to scene objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/Events/ArbitraryEvent.h"
#include "framework/Events/ColliderEventSystem.h"
#include "framework/Events/KeyboardEventSystem.h"
#include "framework/Events/ParticleSystemEvent.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Events {
namespace {

using kibo::KeyCode;

// Only queues the event. Subscribers hear nothing until the next t.frames() call, so several keys
// can be queued for one frame.
void key(kibo::InputEvent::Type type, KeyCode k) {
    kibo::InputEvent e;
    e.type = type;
    e.key = k;
    kibo::Input::push(e);
}

// The enum value indexes the array directly, so UP, DOWN and PRESSED have to be 0, 1 and 2.
// Reordering the enum would mislabel the log, and a fourth value would read past the end.
std::string text(KeyboardEventType type, KeyCode k) {
    static const char* names[] = {"UP", "DOWN", "PRESSED"};
    return std::string(names[static_cast<int>(type)]) + " " + kibo::keyName(k);
}

class KeyboardEventSystemTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: the engine has to exist before
    // getInstance() runs for keys.
    kibo::test::TestEngine t;
    std::vector<std::string> log;
    KeyboardEventSystem* keys = KeyboardEventSystem::getInstance();
    void SetUp() override {
        keys->subscribe([this](KeyboardEventType type, KeyCode k) { log.push_back(text(type, k)); });
    }
    // Hands over the log and leaves it empty, so each expectation covers only the events since the
    // previous take().
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(KeyboardEventSystemTest, AHeldKeyGivesDownPressedEachFrameAndUp) {
    keys->addKey(KeyCode::Space);
    key(kibo::InputEvent::Type::KeyDown, KeyCode::Space);
    t.frames(1);
    // The frame that sees the key go down reports both DOWN and PRESSED. The release frame below
    // reports UP alone, without a last PRESSED.
    EXPECT_EQ(take(), (std::vector<std::string>{"DOWN Space", "PRESSED Space"}));
    EXPECT_TRUE(keys->isPressed(KeyCode::Space));
    t.frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"PRESSED Space", "PRESSED Space"}));
    key(kibo::InputEvent::Type::KeyUp, KeyCode::Space);
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"UP Space"}));
    EXPECT_FALSE(keys->isPressed(KeyCode::Space));
    key(kibo::InputEvent::Type::KeyDown, KeyCode::A);  // not monitored
    t.frames(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(KeyboardEventSystem::getInstance()->sceneObject().name(), "KEYBOARD_EVENT_SYSTEM");
}

TEST_F(KeyboardEventSystemTest, AnAliasDrivesTheMonitoredKey) {
    keys->addKey(KeyCode::Right);
    keys->addMap(KeyCode::D, KeyCode::Right);
    key(kibo::InputEvent::Type::KeyDown, KeyCode::D);
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"DOWN Right", "PRESSED Right"}));
    EXPECT_TRUE(keys->isPressed(KeyCode::D));
    EXPECT_TRUE(keys->isPressed(KeyCode::Right));
    // removeMap takes the monitored key, not the alias: the pair was added as D to Right and is
    // removed through Right. The later release of D then reaches no monitored key, so no UP
    // appears.
    keys->removeMap(KeyCode::Right);
    key(kibo::InputEvent::Type::KeyUp, KeyCode::D);
    t.frames(1);
    EXPECT_TRUE(take().empty());

    keys->addMap(KeyCode::W, KeyCode::Up);  // Up is not monitored: nothing mapped
    EXPECT_TRUE(t.logged("Mapping unsuccessfull, mapped key is not monitored"));
    keys->addKey(KeyCode::Left);
    keys->addMap(KeyCode::Left, KeyCode::Right);  // warned, still mapped
    EXPECT_TRUE(t.logged("Mapping unsuccessfull, original key is akready monitored."));
}

TEST_F(KeyboardEventSystemTest, UnmonitoredAndDuplicateKeys) {
    EXPECT_FALSE(keys->isPressed(KeyCode::Escape));
    EXPECT_FALSE(keys->isPressed(KeyCode::Escape));
    // The warning is written on every query, not once per key, hence two entries for two calls.
    EXPECT_EQ(t.count("You are trying to check that status of:Escape but this key is not being monitored!"), 2);
    keys->addKey(KeyCode::Return);
    EXPECT_THROW(keys->addKey(KeyCode::Return), kibo::ArgumentError);
    // Unlike addKey, addAllKeys tolerates a key that is already monitored. Return is kept once and
    // stays at the front, so the size equals the full key list.
    keys->addAllKeys();
    EXPECT_EQ(keys->monitoredKeys().size(), kibo::allKeyCodes().size());
    EXPECT_EQ(keys->monitoredKeys().front(), KeyCode::Return);
    keys->removeKey(KeyCode::Return);
    EXPECT_FALSE(keys->isPressed(KeyCode::Return));
    EXPECT_TRUE(t.logged("status of:Return"));

    KeyboardEventSystem::reset();
    // Fetch the instance again after reset(): the new one starts with no keys and without the
    // fixture's subscription.
    KeyboardEventSystem* fresh = KeyboardEventSystem::getInstance();
    EXPECT_TRUE(fresh->monitoredKeys().empty());
    EXPECT_FALSE(fresh->KeyBoardEvent.hasSubscribers());
}

TEST(ColliderEventSystemTest, RelaysTriggersAndCollisionsWithTheOtherCollider) {
    kibo::test::TestEngine t{{}, 0.02};
    // The zone keeps the default position, the ball starts above it at y = 2 and the wall lies
    // below at y = -3. One fall therefore enters the trigger, leaves it and then hits the wall,
    // which fixes the order of the log.
    auto zone = kibo::SceneObject::create("zone");
    zone->addComponent<kibo::BoxCollider2D>()->setIsTrigger(true);
    auto wall = kibo::SceneObject::create("wall");
    wall->transform().setPosition({0, -3});
    wall->addComponent<kibo::BoxCollider2D>()->setSize({10, 1});
    auto ball = kibo::SceneObject::create("ball");
    ball->transform().setPosition({0, 2});
    ball->addComponent<kibo::BoxCollider2D>()->setSize({0.5f, 0.5f});
    ball->addComponent<kibo::Rigidbody2D>();
    auto* relay = ball->addComponent<ColliderEventSystem>();
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        // what and relay are copied because the returned lambda outlives the call to note().
        // Capturing the parameter by reference would leave it dangling.
        return [&log, what, relay](ColliderEventSystem* target, kibo::Collider2D* other) {
            EXPECT_EQ(target, relay);
            log.push_back(std::string(what) + " " + other->name());
        };
    };
    relay->TriggerEntered.subscribe(note("trigger+"));
    relay->TriggerExited.subscribe(note("trigger-"));
    relay->ColliderEntered.subscribe(note("collision+"));
    t.seconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"trigger+ zone", "trigger- zone", "collision+ wall"}));
}

class ParticleSystemEventTest : public ::testing::Test {
protected:
    kibo::test::TestEngine t{{}, 0.1};
    int reports = 0;

    // Builds the effect while its object is inactive, so playOnAwake, the timings and the
    // subscription are all in place before activation. The returned pointer relies on the scene
    // keeping the object after the local handle goes.
    ParticleSystemEvent* watched(bool playOnAwake, bool looping, float lifetime) {
        auto o = kibo::SceneObject::create("fx");
        o->setActive(false);
        auto* ps = o->addComponent<kibo::ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->looping = looping;
        ps->duration = 0.3f;
        ps->startLifetime = lifetime;
        ps->burstCount = 3;
        auto* watcher = o->addComponent<ParticleSystemEvent>();
        watcher->subscribe([this](ParticleSystemEvent*) { ++reports; });
        o->setActive(true);
        return watcher;
    }
};

TEST_F(ParticleSystemEventTest, ABurstIsReportedOnceOnTheFirstFrameItIsDead) {
    ParticleSystemEvent* w = watched(true, false, 0.5f);
    auto* ps = w->sceneObject().getComponent<kibo::ParticleSystem>();
    int frames = 0;
    // The cap of 50 frames, 5 s at 0.1 s each, ends the loop if the effect never dies.
    while (ps->isAlive() && frames < 50) {
        EXPECT_EQ(reports, 0);
        t.frames(1);
        ++frames;
    }
    t.frames(1);  // the watcher runs before the effect's simulation in a frame
    EXPECT_EQ(reports, 1);
    // Ten further frames with a dead effect show that the report is not repeated.
    t.frames(10);
    EXPECT_EQ(reports, 1);
}

TEST_F(ParticleSystemEventTest, AnEffectThatWaitsIsReportedOnlyAfterItHasRun) {
    ParticleSystemEvent* w = watched(false, false, 0.2f);
    // An effect that has not started is not running either, yet that must not count as finished.
    t.frames(10);
    EXPECT_EQ(reports, 0);
    w->attachedParticleSystem()->play();
    // Ten frames make 1 s, longer than the 0.3 s duration plus the 0.2 s particle lifetime.
    t.frames(10);
    EXPECT_EQ(reports, 1);
}

TEST_F(ParticleSystemEventTest, MaxLifeTimeStopsAnEndlessEffectAndReportsIt) {
    ParticleSystemEvent* w = watched(true, true, 0.5f);
    w->maxLifeTime = 2;
    t.frames(1);
    // The start is read after one frame, so the measured time can be a frame off. The tolerance of
    // 0.11 below is just over one 0.1 s step.
    double started = kibo::Time::time();
    while (reports == 0 && kibo::Time::time() < 5) t.frames(1);
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(kibo::Time::time() - started, 2.0, 0.11);
    EXPECT_TRUE(w->attachedParticleSystem()->isStopped());
    t.frames(20);
    EXPECT_EQ(reports, 1);
    // Besides any other state, this drops the subscribers, so a caller that reuses the watcher has
    // to subscribe again.
    w->ResetEvent();
    EXPECT_FALSE(w->ParticleSystemDone.hasSubscribers());
}

TEST(ArbitraryEventTest, DoneCarriesTheObjectAndCanBeCalledByName) {
    kibo::test::TestEngine t;
    auto o = kibo::SceneObject::create("anim");
    auto* e = o->addComponent<ArbitraryEvent>();
    e->dispatchEvent();  // no subscribers: nothing
    // Starts null so that a call which never reaches the subscriber fails the comparison.
    kibo::SceneObject* got = nullptr;
    e->subscribe([&](kibo::SceneObject* s) { got = s; });
    EXPECT_TRUE(e->callMethod("dispatchEvent"));
    EXPECT_EQ(got, o.get());
}

}  // namespace
}  // namespace KiboUtils::Events
