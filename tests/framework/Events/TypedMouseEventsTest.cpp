/*
 * Checks that a sprite's mouse events pass its renderer to subscribers and that the renderer's
 * sorting decides which sprite is hit. Each sprite sits at the same place, so a tap at the origin
 * reaches the one ranked highest. Results go to a vector owned by the test, not to the fixture's
 * log.
 */
#include "tests/framework/Events/MouseEventFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/Events/TypedMouseEvents.h"

namespace KiboUtils::Events::test {
namespace {

class TypedMouseEventsTest : public MouseEventFixture {
protected:
    kibo::SpriteRenderer* sprite(const std::string& name, const std::string& layer, int order, std::vector<std::string>& got) {
        auto o = kibo::SceneObject::create(name);
        o->addComponent<kibo::BoxCollider2D>()->setSize({1, 1});
        auto* r = o->addComponent<kibo::SpriteRenderer>();
        r->setSortingLayerName(layer);
        r->setSortingOrder(order);
        auto* events = o->addComponent<SpriteMouseEvent>();
        // got is held by reference and has to outlive the frames that deliver events; r is copied
        // because it is a local.
        events->subscribe([&got, r](kibo::SpriteRenderer* target, MouseEventType type) {
            EXPECT_EQ(target, r);
            got.push_back(target->sceneObject().name() + ":" + toString(type));
        });
        return r;
    }
};

TEST_F(TypedMouseEventsTest, SpriteEventsHandTheRendererAndRenderersDecideTheHitOrder) {
    std::vector<std::string> got;
    sprite("back", "Layer1", 10, got);
    kibo::SpriteRenderer* front = sprite("front", "Layer2", 0, got);
    tap({0, 0});
    EXPECT_EQ(got, (Log{"front:DOWN", "front:UP", "front:CLICK"}));
    got.clear();
    // The layer is read at hit time, so this takes effect on the next tap: "Default" ranks below
    // "Layer1" and the back sprite wins.
    front->setSortingLayerName("Default");
    tap({0, 0});
    EXPECT_EQ(got.front(), "back:DOWN");
}

}  // namespace
}  // namespace KiboUtils::Events::test
