/*
 * Finds the topmost collider under the pointer and sends mouse events to the IMouseEventSystem
 * components on its object. The hit test ranks all raycast hits and takes the highest; dispatchTo
 * then applies the filter and each component's own switches. lastHit_ carries the hovered
 * component from one update to the next, and comparing it with the present hit decides between
 * ENTER, OVER and EXIT. Button events come before hover events within an update.
 */
#include "framework/Events/MouseEventProccessor.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sortable.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Console.h"
#include "engine/runtime/PointerCapture.h"
#include "engine/runtime/ScreenProjection.h"

namespace KiboUtils::Events {

KIBO_REGISTER_COMPONENT(MouseEventProccessor, "MouseEventProccessor")

MouseEventProccessor* MouseEventProccessor::_instance = nullptr;

void MouseEventProccessor::describe(kibo::TypeBuilder<MouseEventProccessor>& t) {
    t.field("captureMouseMouveEvents", &MouseEventProccessor::captureMouseMouveEvents);
}

std::string toString(MouseEventType type) {
    // Indexed by the enum's numeric value, so the order here must match the enum. A value outside
    // the table is written as its number.
    static const char* names[] = {"CLICK", "DOUBLE_CLICK", "OVER", "ENTER", "DOWN", "PRESSED", "UP", "EXIT"};
    auto i = static_cast<std::size_t>(type);
    return i < std::size(names) ? names[i] : std::to_string(static_cast<int>(type));
}

MouseEventProccessor* MouseEventProccessor::peekInstance() {
    return _instance && !_instance->isDestroyed() ? _instance : nullptr;
}

MouseEventProccessor* MouseEventProccessor::Instance() {
    if (MouseEventProccessor* live = peekInstance()) return live;
    return createInstance();
}

MouseEventProccessor* MouseEventProccessor::createInstance() {
    if (!kibo::Engine::current()) return nullptr;
    auto object = kibo::SceneObject::create("MOUSE_EVENT_PROCCESSOR");
    auto* processor = object->addComponent<MouseEventProccessor>();
    _instance = processor;
    return processor;
}

void MouseEventProccessor::onCreate() { _instance = this; }

void MouseEventProccessor::onDestroy() {
    // A newer processor may already hold the slot and must keep it.
    if (_instance == this) _instance = nullptr;
}

void MouseEventProccessor::captureEvents(bool value) {
    kibo::Console::log(std::string("Setting captureEvents to: ") + (value ? "True" : "False"));
    _captureEvents = value;
}

void MouseEventProccessor::MouseEventFilter(MouseEventFilterDelegate filter) {
    // Passing an empty filter removes the current one, without the warning.
    if (filter) kibo::Console::warning("Adding mouse event filter, make sure to un-set this when done!");
    _MouseEventFilter = std::move(filter);
}

IMouseEventSystem* MouseEventProccessor::lastHit() const { return dynamic_cast<IMouseEventSystem*>(lastHit_.get()); }

int MouseEventProccessor::sortingLayerNumber(const std::string& layerName) {
    if (layerName == "Default") return -1;
    // "Layer12_3" gives 12, because reading stops at the first character after the digits. A name
    // without digits is refused.
    auto first = std::find_if(layerName.begin(), layerName.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (first == layerName.end()) throw kibo::ArgumentError("Wrong sortingLayerName format: " + layerName);
    int value = 0;
    for (auto it = first; it != layerName.end() && *it >= '0' && *it <= '9'; ++it) {
        // Tested before each multiplication: the largest value let through, 100000000, grows to at
        // most 1000000009, which still fits a 32-bit int.
        if (value > 100000000) throw kibo::ArgumentError("Wrong sortingLayerName format: " + layerName);
        value = value * 10 + (*it - '0');
    }
    return value;
}

namespace {

// What the comparison reads of a hit, looked up once per hit test; the layer number is read only
// when two renderers are compared, so that a badly named layer fails only where it matters.
struct HitKey {
    const kibo::Collider2D* collider = nullptr;
    bool mouse = false;
    const kibo::Sortable* renderer = nullptr;
    // The cached layer is filled in by layerNumber() on first use; it is mutable because the
    // comparison sees its keys as const.
    mutable bool layerKnown = false;
    mutable int layer = 0;

    explicit HitKey(const kibo::Collider2D* c) : collider(c) {
        if (!c) return;
        const kibo::SceneObject& o = c->sceneObject();
        mouse = o.getComponent<IMouseEventSystem>() != nullptr;
        renderer = o.getComponent<kibo::Sortable>();
    }
    int layerNumber() const {
        if (!layerKnown) {
            layer = MouseEventProccessor::sortingLayerNumber(renderer->sortingLayerName());
            layerKnown = true;
        }
        return layer;
    }
};

int compareKeys(const HitKey& a, const HitKey& b) {
    if (!a.collider || !b.collider) return (a.collider ? 1 : 0) - (b.collider ? 1 : 0);
    // Having a mouse component outweighs the sorting layer: an interactive object on layer 1 beats
    // plain scenery on layer 5, so scenery drawn in front does not swallow clicks.
    if (a.mouse != b.mouse) return a.mouse ? 1 : -1;
    // Anything with a renderer ranks above anything without; two without one are equal. Past this
    // line both renderers exist, which layerNumber() relies on.
    if (!a.renderer || !b.renderer) return (a.renderer ? 1 : 0) - (b.renderer ? 1 : 0);
    int la = a.layerNumber(), lb = b.layerNumber();
    if (la != lb) return la < lb ? -1 : 1;
    int oa = a.renderer->sortingOrder(), ob = b.renderer->sortingOrder();
    if (oa != ob) return oa < ob ? -1 : 1;
    return 0;
}

}  // namespace

int MouseEventProccessor::compareHits(const kibo::Collider2D* a, const kibo::Collider2D* b) {
    return compareKeys(HitKey(a), HitKey(b));
}

kibo::Collider2D* MouseEventProccessor::hitAt(kibo::Vec2 screen) const {
    // Interface elements take the pointer before the scene does.
    if (kibo::PointerCapture::capturesPointer(screen)) return nullptr;
    kibo::Ray ray = kibo::screenPointToRay(screen);
    std::vector<HitKey> hits;
    for (const auto& hit : kibo::Physics2D::raycastAll(ray.origin.xy(), ray.direction.xy())) hits.emplace_back(hit.collider);
    if (hits.empty()) return nullptr;
    // Stable: among equal hits the one that entered the world last stays on top.
    std::stable_sort(hits.begin(), hits.end(), [](const HitKey& a, const HitKey& b) { return compareKeys(a, b) < 0; });
    return const_cast<kibo::Collider2D*>(hits.back().collider);
}

kibo::Collider2D* MouseEventProccessor::countingHit(kibo::Vec2 screen) const {
    kibo::Collider2D* hit = hitAt(screen);
    // An inactive object on top counts as no hit at all; the colliders beneath it are not tried.
    return hit && hit->sceneObject().activeInHierarchy() ? hit : nullptr;
}

void MouseEventProccessor::dispatchTo(kibo::SceneObject& object, MouseEventType type) {
    auto components = object.components();
    for (const auto& c : components) {
        auto* target = dynamic_cast<IMouseEventSystem*>(c.get());
        // Handlers run inside this loop and may destroy components whose turn is still to come, so
        // each is tested just before its dispatch.
        if (!target || c->isDestroyed()) continue;
        if (_MouseEventFilter && !_MouseEventFilter(c.get())) continue;
        if (target->canProces() && c->enabled()) target->dispatchMouse(type);
    }
}

void MouseEventProccessor::update() {
    // Leaving here keeps lastHit_ untouched, so no EXIT is sent while capture is off or the
    // pointer is inactive.
    if (!_captureEvents || !kibo::Input::pointerActive()) return;
    kibo::Vec2 position = kibo::Input::mousePosition();
    bool pressedNow = kibo::Input::getMouseButtonDown(0);
    if (pressedNow)
        if (kibo::Collider2D* hit = countingHit(position)) dispatchTo(hit->sceneObject(), MouseEventType::DOWN);
    bool releasedOnHit = false;
    if (kibo::Input::getMouseButtonUp(0)) {
        if (kibo::Collider2D* hit = countingHit(position)) {
            // An UP handler may destroy the object; the reference then tests false and CLICK is
            // skipped.
            kibo::Ref<kibo::SceneObject> target(&hit->sceneObject());
            dispatchTo(*target, MouseEventType::UP);
            if (target) dispatchTo(*target, MouseEventType::CLICK);
            releasedOnHit = true;
            if (!captureMouseMouveEvents) return;
        }
    }
    if (!captureMouseMouveEvents) return;
    // PRESSED is for updates in which the button is merely held: the update that sent DOWN, or UP
    // on a hit, does not send it too.
    if (!releasedOnHit && !pressedNow && kibo::Input::getMouseButton(0))
        if (kibo::Collider2D* hit = countingHit(position)) dispatchTo(hit->sceneObject(), MouseEventType::PRESSED);

    // Tested afresh because the handlers called above may have moved, hidden or destroyed what was
    // hit before.
    kibo::Collider2D* hit = countingHit(position);
    kibo::Component* over = nullptr;
    if (hit)
        for (const auto& c : hit->sceneObject().components())
            if (!c->isDestroyed() && dynamic_cast<IMouseEventSystem*>(c.get())) {
                // The first live mouse component stands for the whole object in the hover
                // comparison, though dispatchTo still reaches its siblings.
                over = c.get();
                break;
            }
    if (over) {
        kibo::Component* last = lastHit_.get();
        // Moving from one object straight to another sends EXIT to the old and ENTER to the new in
        // the same update; OVER starts with the next update.
        if (last && last != over) {
            auto* previous = dynamic_cast<IMouseEventSystem*>(last);
            if (previous->canProces()) {
                previous->entered(false);
                dispatchTo(last->sceneObject(), MouseEventType::EXIT);
            } else {
                lastHit_.reset();
            }
        }
        if (lastHit_.get() == over) {
            dispatchTo(over->sceneObject(), MouseEventType::OVER);
        } else {
            // Stored before the dispatch, so an ENTER handler that asks for lastHit() gets the new
            // component.
            lastHit_ = kibo::Ref<kibo::Component>(over);
            dynamic_cast<IMouseEventSystem*>(over)->entered(true);
            dispatchTo(over->sceneObject(), MouseEventType::ENTER);
        }
        return;
    }
    if (auto* previous = lastHit())
        if (previous->canProces()) {
            previous->entered(false);
            previous->dispatchMouse(MouseEventType::EXIT);
        }
    // Cleared even when no EXIT was sent, so the next hover begins with ENTER.
    lastHit_.reset();
}

}  // namespace KiboUtils::Events
