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
    if (_instance == this) _instance = nullptr;
}

void MouseEventProccessor::captureEvents(bool value) {
    kibo::Console::log(std::string("Setting captureEvents to: ") + (value ? "True" : "False"));
    _captureEvents = value;
}

void MouseEventProccessor::MouseEventFilter(MouseEventFilterDelegate filter) {
    if (filter) kibo::Console::warning("Adding mouse event filter, make sure to un-set this when done!");
    _MouseEventFilter = std::move(filter);
}

IMouseEventSystem* MouseEventProccessor::lastHit() const { return dynamic_cast<IMouseEventSystem*>(lastHit_.get()); }

int MouseEventProccessor::sortingLayerNumber(const std::string& layerName) {
    if (layerName == "Default") return -1;
    auto first = std::find_if(layerName.begin(), layerName.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (first == layerName.end()) throw kibo::ArgumentError("Wrong sortingLayerName format: " + layerName);
    int value = 0;
    for (auto it = first; it != layerName.end() && *it >= '0' && *it <= '9'; ++it) {
        if (value > 100000000) throw kibo::ArgumentError("Wrong sortingLayerName format: " + layerName);
        value = value * 10 + (*it - '0');
    }
    return value;
}

int MouseEventProccessor::compareHits(const kibo::Collider2D* a, const kibo::Collider2D* b) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    const kibo::SceneObject& oa = a->sceneObject();
    const kibo::SceneObject& ob = b->sceneObject();
    bool ma = oa.getComponent<IMouseEventSystem>() != nullptr;
    bool mb = ob.getComponent<IMouseEventSystem>() != nullptr;
    if (ma != mb) return ma ? 1 : -1;
    const kibo::Sortable* ra = oa.getComponent<kibo::Sortable>();
    const kibo::Sortable* rb = ob.getComponent<kibo::Sortable>();
    if (!ra || !rb) return (ra ? 1 : 0) - (rb ? 1 : 0);
    int la = sortingLayerNumber(ra->sortingLayerName());
    int lb = sortingLayerNumber(rb->sortingLayerName());
    if (la != lb) return la < lb ? -1 : 1;
    if (ra->sortingOrder() != rb->sortingOrder()) return ra->sortingOrder() < rb->sortingOrder() ? -1 : 1;
    return 0;
}

kibo::Collider2D* MouseEventProccessor::hitAt(kibo::Vec2 screen) const {
    // Interface elements take the pointer before the scene does.
    if (kibo::PointerCapture::capturesPointer(screen)) return nullptr;
    kibo::Ray ray = kibo::screenPointToRay(screen);
    std::vector<kibo::Collider2D*> hits;
    for (const auto& hit : kibo::Physics2D::raycastAll(ray.origin.xy(), ray.direction.xy())) hits.push_back(hit.collider);
    if (hits.empty()) return nullptr;
    // Stable: among equal hits the one that entered the world last stays on top.
    std::stable_sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return compareHits(a, b) < 0; });
    return hits.back();
}

kibo::Collider2D* MouseEventProccessor::countingHit(kibo::Vec2 screen) const {
    kibo::Collider2D* hit = hitAt(screen);
    return hit && hit->sceneObject().activeInHierarchy() ? hit : nullptr;
}

void MouseEventProccessor::dispatchTo(kibo::SceneObject& object, MouseEventType type) {
    auto components = object.components();
    for (const auto& c : components) {
        auto* target = dynamic_cast<IMouseEventSystem*>(c.get());
        if (!target || c->isDestroyed()) continue;
        if (_MouseEventFilter && !_MouseEventFilter(c.get())) continue;
        if (target->canProces() && c->enabled()) target->dispatchMouse(type);
    }
}

void MouseEventProccessor::update() {
    if (!_captureEvents || !kibo::Input::pointerActive()) return;
    kibo::Vec2 position = kibo::Input::mousePosition();
    bool pressedNow = kibo::Input::getMouseButtonDown(0);
    if (pressedNow)
        if (kibo::Collider2D* hit = countingHit(position)) dispatchTo(hit->sceneObject(), MouseEventType::DOWN);
    bool releasedOnHit = false;
    if (kibo::Input::getMouseButtonUp(0)) {
        if (kibo::Collider2D* hit = countingHit(position)) {
            kibo::Ref<kibo::SceneObject> target(&hit->sceneObject());
            dispatchTo(*target, MouseEventType::UP);
            if (target) dispatchTo(*target, MouseEventType::CLICK);
            releasedOnHit = true;
            if (!captureMouseMouveEvents) return;
        }
    }
    if (!captureMouseMouveEvents) return;
    if (!releasedOnHit && !pressedNow && kibo::Input::getMouseButton(0))
        if (kibo::Collider2D* hit = countingHit(position)) dispatchTo(hit->sceneObject(), MouseEventType::PRESSED);

    kibo::Collider2D* hit = countingHit(position);
    kibo::Component* over = nullptr;
    if (hit)
        for (const auto& c : hit->sceneObject().components())
            if (!c->isDestroyed() && dynamic_cast<IMouseEventSystem*>(c.get())) {
                over = c.get();
                break;
            }
    if (over) {
        kibo::Component* last = lastHit_.get();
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
    lastHit_.reset();
}

}  // namespace KiboUtils::Events
