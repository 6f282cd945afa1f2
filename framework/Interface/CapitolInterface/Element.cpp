/*
 * Works out the kind, number and collider of a chapter figure from its object's name and sprite.
 * With tryToResolve set, update calls resolveFromName, which clears the flag so that colliders are
 * not added again in every frame.
 */
#include "framework/Interface/CapitolInterface/Element.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace KiboUtils::Interface::CapitolInterface {

KIBO_REGISTER_COMPONENT(Element, "Element")

void Element::describe(kibo::TypeBuilder<Element>& t) {
    // "type" names the component itself in scene data.
    t.field("elementType", &Element::type).field("ElementID", &Element::ElementID).field("tryToResolve", &Element::tryToResolve);
}

void Element::update() {
    if (tryToResolve) resolveFromName();
}

void Element::resolveFromName() {
    std::string name = sceneObject().name();
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
    if (has("lesson") || has("part")) {
        type = CapElementType::LESSON;
        addFittedBoxCollider(sceneObject());
    }
    // Tested after the lesson words, not instead of them: a name with words of both kinds ends as
    // GAME.
    if (has("game") || has("joc")) {
        type = CapElementType::GAME;
        addFittedCircleCollider(sceneObject());
    }
    // Reads a single digit: "lesson3" gives '3' - '0' = 3. A name that does not end in a digit
    // leaves ElementID unchanged.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) ElementID = name.back() - '0';
    tryToResolve = false;
}

namespace {

struct SpriteBox {
    kibo::Vec2 size{1, 1};
    kibo::Vec2 offset{0, 0};
};

SpriteBox spriteBox(const kibo::SceneObject& object) {
    SpriteBox box;
    const auto* renderer = object.getComponent<kibo::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return box;
    // The renderer's own size counts only if both sides are positive; otherwise the sprite's size
    // is used.
    box.size = (renderer->size.x > 0 && renderer->size.y > 0) ? renderer->size : renderer->sprite->size();
    kibo::Vec2 pivot = renderer->sprite->pivot();
    // Moves the collider from the pivot to the middle of the sprite. A pivot of (0.5, 0) with
    // height 2 gives an offset of (0.5 - 0) * 2 = 1 upwards.
    box.offset = {(0.5f - pivot.x) * box.size.x, (0.5f - pivot.y) * box.size.y};
    return box;
}

}  // namespace

void addFittedBoxCollider(kibo::SceneObject& object) {
    SpriteBox box = spriteBox(object);
    auto* collider = object.addComponent<kibo::BoxCollider2D>();
    collider->setSize(box.size);
    collider->setOffset(box.offset);
}

void addFittedCircleCollider(kibo::SceneObject& object) {
    SpriteBox box = spriteBox(object);
    auto* collider = object.addComponent<kibo::CircleCollider2D>();
    // The longer side decides: a 4 by 2 sprite gets radius 2, which reaches beyond its short side.
    collider->setRadius(std::max(box.size.x, box.size.y) * 0.5f);
    collider->setOffset(box.offset);
}

}  // namespace KiboUtils::Interface::CapitolInterface
