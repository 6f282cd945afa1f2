/*
 * Steps the 2D physics world through engine frames and checks contacts, point and ray queries,
 * body motion and shapes that can't be built. The fixture's frames last 0.02 seconds, so positions
 * can be worked out by counting steps. Its boxes all write their contact callbacks into one shared
 * list, and take() empties that list, so a check sees only what came since the one before.
 * Contacts need a frame to be reported, while queries see a moved, disabled or reshaped collider
 * straight away. The last test loads the same components from a scene file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/runtime/Services.h"
#include "tests/support/TestEngine.h"

namespace kibo {
namespace {

// Writes every contact callback it gets, with the frame and whether it came in a fixed step.
class ContactLog : public Component {
public:
    // Points at the fixture's list and doesn't own it. It has to be set before the first step,
    // since note() uses it without a check.
    std::vector<std::string>* log = nullptr;
    void onTriggerEnter2D(Collider2D& other) override { note("trigger+ ", other.name()); }
    void onTriggerExit2D(Collider2D& other) override { note("trigger- ", other.name()); }
    void onCollisionEnter2D(const Collision2D& c) override {
        note("collision+ ", c.collider->name());
        // Seen from the receiver, collider is the other side and otherCollider is its own.
        EXPECT_EQ(&c.otherCollider->sceneObject(), &sceneObject());
    }
    void onCollisionExit2D(const Collision2D& c) override { note("collision- ", c.collider->name()); }

private:
    // An entry reads receiver, mark, other: "zone trigger+ mover" is the zone being told that the
    // mover came in. The stage check runs for each callback, so one sent outside the physics stage
    // fails the test.
    void note(const char* what, const std::string& other) {
        EXPECT_EQ(Engine::get().stage(), FrameStage::Physics);
        log->push_back(name() + " " + what + other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    test::TestEngine t{{}, 0.02};
    std::vector<std::string> log;

    // Without body() the box has a collider but no Rigidbody2D. The returned pointer stays usable
    // after the local handle is gone, until the object is destroyed.
    SceneObject* box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
        auto o = SceneObject::create(name);
        o->transform().setPosition(at);
        auto* c = o->addComponent<BoxCollider2D>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        o->addComponent<ContactLog>()->log = &log;
        return o.get();
    }
    // Gravity is off unless asked for, so a body moves only as the test tells it to.
    static Rigidbody2D* body(SceneObject* o, float gravity = 0) {
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setGravityScale(gravity);
        return rb;
    }
    // Hands over the entries and leaves an empty list behind for the next check.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsAtTheFixedStep) {
    SceneObject* zone = box("zone", {0, 0}, {1, 1}, true);
    SceneObject* mover = box("mover", {-3, 0}, {0.5f, 0.5f});
    body(mover)->setVelocity({10, 0});  // 0.2 units per step
    t.frames(8);                        // -3 + 8*0.2 = -1.4: not yet
    EXPECT_TRUE(take().empty());
    // The gap is closed after 2.25 units, which is in the 12th step of 0.2; by now 14 have run.
    t.frames(6);  // reaches x = -0.75 where the edges meet
    auto entered = take();
    ASSERT_EQ(entered.size(), 2u);
    // Both sides are told in the same step, the zone first.
    EXPECT_EQ(entered[0] + "|" + entered[1], "zone trigger+ mover|mover trigger+ zone");
    EXPECT_TRUE(mover->getComponent<Collider2D>()->isTouching(*zone->getComponent<Collider2D>()));
    // After 24 steps the mover is at x = 1.8, well past 0.75, where the boxes part.
    t.frames(10);
    auto left = take();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0] + "|" + left[1], "zone trigger- mover|mover trigger- zone");
}

TEST_F(PhysicsTest, KinematicTriggerMovedByItsTransformMeetsCollidersWithoutBodies) {
    box("starfish", {2, 0}, {1, 1}, true);
    box("rock", {0, 3}, {1, 1});
    SceneObject* animal = box("animal", {0, 0}, {0.5f, 0.5f}, true);
    // The animal has the only body here. A kinematic body that is moved by its transform must
    // still meet colliders that have none.
    body(animal)->setIsKinematic(true);
    t.frames(2);
    EXPECT_TRUE(take().empty());
    animal->transform().setPosition({2, 0});
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"starfish trigger+ animal", "animal trigger+ starfish"}));
    animal->transform().setPosition({0, 3});
    t.frames(1);
    auto moved = take();
    // One jump leaves the starfish and reaches the rock in the same step: two exits and two
    // enters.
    EXPECT_EQ(moved.size(), 4u);
    EXPECT_NE(std::find(moved.begin(), moved.end(), "rock trigger+ animal"), moved.end());
    EXPECT_NE(std::find(moved.begin(), moved.end(), "animal trigger- starfish"), moved.end());
}

TEST_F(PhysicsTest, CollisionEnterAndExitCarryTheOtherCollider) {
    box("ground", {0, -1}, {10, 1});
    SceneObject* ball = box("ball", {0, 1}, {0.5f, 0.5f});
    Rigidbody2D* rb = body(ball, 1);
    t.seconds(2);
    auto hit = take();
    // Two seconds include many steps of lying on the ground, so exactly two entries also show that
    // enter isn't repeated while contact lasts.
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[0], "ground collision+ ball");
    EXPECT_EQ(hit[1], "ball collision+ ground");
    // The ground's top is at -1 + 0.5 = -0.5, and half the ball's height is 0.25, so it rests at
    // -0.25.
    EXPECT_NEAR(ball->transform().position().y, -0.25f, 0.05f);
    rb->setGravityScale(0);
    rb->setVelocity({0, 5});
    // 20 steps are 0.4 s, which at speed 5 lifts the ball about 2 units clear of the ground.
    t.frames(20);
    auto off = take();
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1], "ball collision- ground");
}

TEST_F(PhysicsTest, DisablingOrDestroyingEndsTheContactForTheOtherSide) {
    box("zone", {0, 0}, {2, 2}, true);
    SceneObject* a = box("a", {0, 0}, {0.5f, 0.5f});
    body(a);
    SceneObject* b = box("b", {0.2f, 0}, {0.5f, 0.5f});
    body(b);
    t.frames(1);
    EXPECT_EQ(take().size(), 6u);  // zone-a, zone-b, a-b collide
    // The objects haven't moved, so it is the disabling alone that ends the contacts. Both sides
    // still get their exit, as the object itself lives on.
    a->getComponent<Collider2D>()->setEnabled(false);
    t.frames(1);
    auto ended = take();
    EXPECT_NE(std::find(ended.begin(), ended.end(), "zone trigger- a"), ended.end());
    EXPECT_NE(std::find(ended.begin(), ended.end(), "a trigger- zone"), ended.end());
    SceneObject::destroy(b);
    t.frames(2);
    ended = take();
    // The destroyed object gets no callback of its own. Nothing comes from a either, because its
    // contact with b ended when its collider was disabled.
    EXPECT_EQ(ended, std::vector<std::string>{"zone trigger- b"});
}

TEST_F(PhysicsTest, PointQueryReturnsEveryColliderInOrderOfEntry) {
    box("big", {0, 0}, {4, 4});
    auto circle = SceneObject::create("circle");
    circle->addComponent<CircleCollider2D>()->setRadius(1);
    auto concave = SceneObject::create("L");
    // An L made of a wide foot and a tall left arm. The corner from (1, 1) to (2, 2) is cut out,
    // and a shape that merely wrapped the outer points would wrongly cover part of it.
    concave->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    box("far", {10, 10}, {1, 1});

    auto names = [](const std::vector<Collider2D*>& cs) {
        std::string s;
        for (auto* c : cs) s += c->name() + " ";
        return s;
    };
    // The order is that in which the colliders were made, not size or distance. The point is 0.71
    // from the centre of the circle, inside its radius of 1.
    EXPECT_EQ(names(Physics2D::overlapPointAll({0.5f, 0.5f})), "big circle L ");
    EXPECT_EQ(names(Physics2D::overlapPointAll({1.5f, 1.5f})), "big ");  // the notch of the L
    EXPECT_EQ(names(Physics2D::overlapPointAll({1.5f, 0.5f})), "big L ");
    EXPECT_EQ(names(Physics2D::overlapPointAll({5, 5})), "");
}

TEST_F(PhysicsTest, QueriesFollowTransformsMovedBetweenSteps) {
    SceneObject* o = box("o", {0, 0}, {1, 1});
    auto child = SceneObject::create("child", o);
    child->transform().setLocalPosition({3, 0, 0});
    child->addComponent<CircleCollider2D>()->setRadius(0.5f);
    // No frame runs from here on, so each query has to pick up the new transforms by itself.
    o->transform().setPosition({5, 5});
    o->transform().setLocalScale({2, 2, 1});
    EXPECT_TRUE(Physics2D::overlapPointAll({0, 0}).empty());
    // Scaled by 2 the box reaches from 4 to 6, so 5.9 is inside; at its old size it would end at
    // 5.5.
    EXPECT_EQ(Physics2D::overlapPointAll({5.9f, 5.9f}).size(), 1u);  // scaled box
    auto atChild = Physics2D::overlapPointAll({11.8f, 5});          // child at 5 + 3*2, radius 1
    ASSERT_EQ(atChild.size(), 1u);
    EXPECT_EQ(atChild[0]->name(), "child");
    // Switching off the parent takes the child's collider out of the world as well.
    o->setActive(false);
    EXPECT_TRUE(Physics2D::overlapPointAll({11.8f, 5}).empty());
}

TEST_F(PhysicsTest, RaycastReturnsContainingCollidersFirstThenNearestAlongTheRay) {
    box("start", {0, 0}, {1, 1});
    // Made before "second" although it is further away, so the order of the hits can only come
    // from distance.
    box("third", {6, 0}, {1, 1});
    box("second", {3, 0}, {1, 1});
    box("off", {3, 3}, {1, 1});
    auto hits = Physics2D::raycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "start");
    // The ray starts inside this box, which counts as a hit at distance zero.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->name(), "second");
    // The distance goes to the near edge, 3 - 0.5, not to the centre.
    EXPECT_NEAR(hits[1].distance, 2.5f, 0.02f);
    EXPECT_EQ(hits[2].collider->name(), "third");
    // The third box begins at 5.5, out of reach of a ray 4 long.
    EXPECT_EQ(Physics2D::raycastAll({0, 0}, {1, 0}, 4).size(), 2u);
    EXPECT_EQ(Physics2D::raycastAll({3, 0}, {0, 0}).size(), 1u);  // no direction: the point only
    EXPECT_FALSE(Physics2D::raycast({0, 10}, {1, 0}));
}

TEST_F(PhysicsTest, BodiesMoveTheirObjectsAndFollowTransformsSetByHand) {
    SceneObject* o = box("o", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(o);
    rb->setMass(2);
    EXPECT_FLOAT_EQ(rb->mass(), 2);
    // An impulse changes velocity by impulse over mass: 2 / 2 = 1.
    rb->addForce({2, 0}, ForceMode2D::Impulse);  // 1 unit per second
    t.seconds(1);
    EXPECT_NEAR(o->transform().position().x, 1.0f, 0.03f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
    o->transform().setPosition({-4, 2});
    t.frames(1);
    // The position set by hand replaces the body's own, but its velocity of 1 is kept, so one step
    // adds 1 * 0.02.
    EXPECT_NEAR(o->transform().position().x, -4 + 0.02f, 1e-3f);
    EXPECT_EQ(Physics2D::overlapPointAll({-4, 2}).size(), 1u);

    // A kinematic body still moves by the velocities it is given: y goes from 2 to 3 in one
    // second, and the angle from 0 to 90 degrees.
    rb->setIsKinematic(true);
    rb->setVelocity({0, 1});
    rb->setAngularVelocity(90);
    t.seconds(1);
    EXPECT_NEAR(o->transform().position().y, 3, 0.03f);
    EXPECT_NEAR(o->transform().rotation(), 90, 2);
    rb->setRotation(10);
    EXPECT_NEAR(rb->rotation(), 10, 1e-3f);
}

TEST_F(PhysicsTest, RotationLimitsClampTheAngleReadAroundZero) {
    SceneObject* o = box("o", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(o);
    struct Case {
        float angle, expected;
    } cases[] = {{30, 30}, {60, 45}, {-60, -45}, {350, -10}, {725, 5}, {300, -45}};
    for (const auto& c : cases) {
        rb->setRotation(c.angle);
        rb->setAngularVelocity(100);
        rb->limitRotation(-45, 45);
        // Takes off whole turns before comparing, since the body may report 350 where -10 is
        // expected: (350 + 10) / 360 is one turn, and 350 - 360 = -10.
        EXPECT_NEAR(rb->rotation() - std::round((rb->rotation() - c.expected) / 360) * 360, c.expected, 1e-3) << c.angle;
    }
    // Clamping also stops the spin of 100 set above, or the body would keep turning against its
    // limit.
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);  // the last case was clamped
}

TEST_F(PhysicsTest, FrozenRotationKeepsTheAngle) {
    box("ground", {0, -1}, {10, 1});
    SceneObject* o = box("o", {0.4f, 0.2f}, {0.5f, 0.5f});
    // Tilted, the box lands on a corner, and the contact would tip it over if its rotation were
    // free.
    o->transform().setRotation(30);
    Rigidbody2D* rb = body(o, 1);
    rb->setFreezeRotation(true);
    t.seconds(1);
    EXPECT_NEAR(o->transform().rotation(), 30, 0.01f);
}

TEST_F(PhysicsTest, ScreenRectangleOfAnObjectIsItsColliderOnScreen) {
    SceneObject* o = box("o", {1, -1}, {2, 1});
    auto rect = screenRectOf(*o);
    ASSERT_TRUE(rect.has_value());
    // The corners of the box in world units: 1 ± 1 across and -1 ± 0.5 up. The lower left corner
    // gives the rectangle's x and y.
    Vec2 low = worldToScreen(Vec3{0, -1.5f, 0}), high = worldToScreen(Vec3{2, -0.5f, 0});
    EXPECT_NEAR(rect->x, low.x, 0.01f);
    EXPECT_NEAR(rect->y, low.y, 0.01f);
    EXPECT_NEAR(rect->width, high.x - low.x, 0.01f);
    EXPECT_NEAR(rect->height, high.y - low.y, 0.01f);
    EXPECT_GT(rect->width, 0);
}

TEST_F(PhysicsTest, DegeneratePolygonsGiveNoShapeAndNoCrash) {
    auto o = SceneObject::create("flat");
    auto* p = o->addComponent<PolygonCollider2D>();
    // Three points on one line enclose no area, so there is nothing to hit, even on the line
    // itself.
    p->setPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(Physics2D::overlapPointAll({1, 0}).empty());
    p->setPoints({{0, 0}, {1, 0}});
    EXPECT_TRUE(Physics2D::overlapPointAll({0.5f, 0}).empty());
    p->setPoints({{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // clockwise
    // The order of the points may run either way round; the same collider gets a shape again as
    // soon as its points enclose an area.
    EXPECT_EQ(Physics2D::overlapPointAll({0.5f, 0.5f}).size(), 1u);
    t.frames(2);
    // A transform broken by a division by zero takes the shape out of the world until it is mended;
    // a body refuses a velocity or force that is not a number.
    o->transform().setPosition({std::nanf(""), 0});
    EXPECT_TRUE(Physics2D::overlapPointAll({0.5f, 0.5f}).empty());
    SceneObject* ball = box("ball", {5, 5}, {1, 1});
    Rigidbody2D* rb = body(ball);
    rb->setVelocity({std::numeric_limits<float>::infinity(), 0});
    rb->addForce({std::nanf(""), 0});
    t.frames(2);
    // The ball hasn't moved, so neither the infinite velocity nor the force reached the body.
    EXPECT_EQ(ball->transform().position(), (Vec3{5, 5, 0}));
    EXPECT_TRUE(t.logged("Rigidbody2D on ball: ignored a velocity that is not a number"));
    o->transform().setPosition({0, 0});
    // The points were kept all along; a valid position is enough to bring the shape back.
    EXPECT_EQ(Physics2D::overlapPointAll({0.5f, 0.5f}).size(), 1u);
}

}  // namespace
}  // namespace kibo

namespace kibo {
namespace {

// The field names and spellings used here, such as "isTrigger" and "Kinematic", are part of the
// scene format, so renaming one breaks existing scene files.
TEST(PhysicsSceneDataTest, CollidersAndBodiesLoadFromSceneFiles) {
    test::TempDir dir;
    test::writeFile(dir.path() / "scenes" / "Pond.json", R"({"objects":[
      {"name":"star","position":[2,0,0],"components":[{"type":"BoxCollider2D","size":[1,2],"offset":[0.5,0],"isTrigger":true}]},
      {"name":"rock","components":[{"type":"CircleCollider2D","radius":0.25}]},
      {"name":"reef","components":[{"type":"PolygonCollider2D","points":[[0,0],[1,0],[0,1]]}]},
      {"name":"fish","components":[{"type":"Rigidbody2D","bodyType":"Kinematic","mass":3,"gravityScale":0},
                                   {"type":"CircleCollider2D","radius":0.5}]}
    ]})");
    test::TestEngine t(dir.path());
    ASSERT_TRUE(t.engine().loadSceneNow("Pond"));
    auto* star = SceneObject::find("star")->getComponent<BoxCollider2D>();
    EXPECT_EQ(star->size(), (Vec2{1, 2}));
    EXPECT_TRUE(star->isTrigger());
    // The offset puts the centre at 2 + 0.5, so the box covers x 2 to 3 and y -1 to 1. Without the
    // offset it would begin at 1.5 and the next check, at 1.6, would hit it.
    EXPECT_EQ(Physics2D::overlapPointAll({2.9f, 0.9f}).size(), 1u);  // offset to the right
    EXPECT_TRUE(Physics2D::overlapPointAll({1.6f, 0}).empty());
    auto* fish = SceneObject::find("fish")->getComponent<Rigidbody2D>();
    EXPECT_TRUE(fish->isKinematic());
    EXPECT_FLOAT_EQ(fish->mass(), 3);
    EXPECT_EQ(Physics2D::overlapPointAll({0.1f, 0.1f}).size(), 3u);  // rock, reef, fish
    fish->setVelocity({10, 0});
    // The fish's edge is at 0.5 and the trigger begins at 2, a gap of 1.5 units or 0.15 s at this
    // speed.
    t.frames(12);  // reaches the star's trigger
    EXPECT_TRUE(SceneObject::find("fish")->getComponent<Collider2D>()->isTouching(*star));
}

}  // namespace
}  // namespace kibo
