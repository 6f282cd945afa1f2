/*
 * Provides the shared base for mouse event tests: it builds hit targets, injects pointer input and
 * records what the targets report. object() creates a collider and, if interactive, subscribes it
 * to the log as "name:TYPE". press(), moveTo() and release() each queue one event and run one
 * frame, so the log is ready to read when they return. Tests then compare take() with the expected
 * sequence.
 */
#pragma once
// Scenes of colliders with mouse event components, tapped through injected input at world positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Sortable.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/ScreenProjection.h"
#include "framework/Events/MouseEventSystem.h"
#include "tests/support/TestEngine.h"

namespace KiboUtils::Events::test {

// Stands in for a sprite renderer: only its sorting layer and order matter here.
class FakeRenderer : public kibo::Component, public kibo::Sortable {
public:
    // Read through the overrides on each call, so object() can set it after adding the component.
    std::string layer = "Default";
    int order = 0;
    std::string sortingLayerName() const override { return layer; }
    int sortingOrder() const override { return order; }
};

class MouseEventFixture : public ::testing::Test {
protected:
    kibo::test::TestEngine t{{}, 0.05};
    std::vector<std::string> log;

    // An empty layer means no renderer at all, which is a different case from a renderer on
    // "Default". With interactive false the object has a collider but no mouse component.
    kibo::SceneObject* object(const std::string& name, kibo::Vec2 at, kibo::Vec2 size, bool interactive = true,
                              const std::string& layer = "", int order = 0) {
        auto o = kibo::SceneObject::create(name);
        o->transform().setPosition(at);
        o->addComponent<kibo::BoxCollider2D>()->setSize(size);
        if (!layer.empty()) {
            auto* r = o->addComponent<FakeRenderer>();
            r->layer = layer;
            r->order = order;
        }
        if (interactive) listen(*o->addComponent<MouseEventSystem>());
        return o.get();
    }
    void listen(MouseEventSystem& events) {
        events.subscribe([this](kibo::SceneObject* target, MouseEventType type) { log.push_back(target->name() + ":" + toString(type)); });
    }
    // Input positions are in screen space, so the world point is projected first. No frame runs
    // here.
    static void pointer(kibo::InputEvent::Type type, kibo::Vec2 world) {
        kibo::InputEvent e;
        e.type = type;
        e.position = kibo::worldToScreen(world);
        kibo::Input::push(e);
    }
    void press(kibo::Vec2 world) {
        pointer(kibo::InputEvent::Type::PointerDown, world);
        t.frames(1);
    }
    void moveTo(kibo::Vec2 world) {
        pointer(kibo::InputEvent::Type::PointerMove, world);
        t.frames(1);
    }
    void release(kibo::Vec2 world) {
        pointer(kibo::InputEvent::Type::PointerUp, world);
        t.frames(1);
    }
    // Takes two frames, 0.1 s at this step, which matters to tests that time clicks.
    void tap(kibo::Vec2 world) {
        press(world);
        release(world);
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }
    using Log = std::vector<std::string>;
};

}  // namespace KiboUtils::Events::test
