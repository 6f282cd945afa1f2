/*
 * Subscribes to the mouse events of its own object at start. From then on a click raises the
 * counter, plays a grow-and-shrink sequence and picks the sprite's tint from the new count.
 */
#include "game/Demo/TapBounce.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"

KIBO_REGISTER_COMPONENT(TapBounce, "TapBounce")

void TapBounce::describe(kibo::TypeBuilder<TapBounce>&) {}

namespace {
const kibo::Color kColours[] = {{1, 1, 1, 1}, {1, 0.6f, 0.6f, 1}, {0.6f, 1, 0.6f, 1}, {0.6f, 0.7f, 1, 1}};
}

void TapBounce::onStart() {
    using namespace KiboUtils::Events;
    // Taken once, before a tween can run, so a tap in mid-bounce still ends at the original size
    // and not at an enlarged one.
    restScale = transform().localScale();
    auto* events = SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(sceneObject());
    events->subscribe([this](kibo::SceneObject*, MouseEventType type) {
        if (type != MouseEventType::CLICK) return;
        ++taps;
        kibo::Console::log("TapBounce: " + sceneObject().name() + " tapped (" + std::to_string(taps) + ")");
        kibo::Transform& t = transform();
        kibo::Vec3 scale = restScale;
        kibo::Tweens::sequence()
            ->append(kibo::Tweens::scale(t, scale * 1.25f, 0.12f))
            .append(kibo::Tweens::scale(t, scale, 0.2f));
        // The first tap gives index 1, the reddish tint; the fourth gives 4 % 4 = 0, white again.
        if (auto* sprite = sceneObject().getComponent<kibo::SpriteRenderer>()) sprite->setColor(kColours[taps % 4]);
    });
}

void TapBounce::describeState(nlohmann::json& out) const { out["taps"] = taps; }
