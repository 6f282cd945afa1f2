/*
 * Checks angle wrapping, the midpoint and the launch helper, which pushes a body along the line
 * between two points and accepts either the body or the object that carries it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/Common/Geom.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Common {
namespace {

TEST(GeomTest, NormalRotationAndMidPoint) {
    struct Case {
        float in, out;
    } cases[] = {{0, 0}, {360, 0}, {725, 5}, {-90, 270}, {-720, 0}, {359.5f, 359.5f}};
    // Results lie from 0 up to but not including 360: 725 - 720 = 5 and -90 + 360 = 270.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Geom::normalRotation(c.in), c.out) << c.in;
    EXPECT_EQ(Geom::getMidPont({0, 0, 0}, {2, 4, 6}), (kibo::Vec3{1, 2, 3}));
}

TEST(GeomTest, LaunchPushesTheBodyTowardsTheTarget) {
    kibo::test::TestEngine t{{}, 0.02};
    auto o = kibo::SceneObject::create("ball");
    auto* body = o->addComponent<kibo::Rigidbody2D>();
    body->setGravityScale(0);
    // The direction (3, 4) has length 5, so 1 unit/s splits into 0.6 and 0.8.
    Geom::launchObj(*o, {0, 0, 0}, {3, 4, 0}, 50);  // 50 N for one step on 1 kg: 1 unit/s
    t.frames(1);
    EXPECT_NEAR(body->velocity().x, 0.6f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.8f, 1e-3f);
    Geom::launchObj(*body, {1, 1, 0}, {1, 1, 0}, 50);  // the same point: no push
    t.frames(1);
    EXPECT_NEAR(body->velocity().x, 0.6f, 1e-3f);
    auto plain = kibo::SceneObject::create("plain");
    EXPECT_THROW(Geom::launchObj(*plain, {}, {1, 0, 0}, 1), kibo::ArgumentError);
}

}  // namespace
}  // namespace KiboUtils::Common
