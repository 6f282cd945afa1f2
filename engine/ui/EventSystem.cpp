/*
 * Turns each frame's pointer state into a hit object, then into handler calls, in a fixed order:
 * press, hover, drag, release, and last the selected field's keyboard. Hover events go along the
 * hit's whole ancestor chain, while press events go to one target, found by climbing from the hit
 * and kept in pressed_ until release. Objects remembered between frames are held as Ref and
 * checked for null on use, and sceneChanged drops them all.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "engine/runtime/PointerCapture.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace kibo {
namespace {

const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<EventSystem>(); });

// Handlers are gathered before the first call, so one that adds or removes components does not
// disturb the loop over components(). An exception from one handler is logged and the remaining
// ones still run.
template <class F>
void deliver(SceneObject* object, F&& call) {
    if (!object) return;
    std::vector<PointerHandler*> handlers;
    for (const auto& c : object->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
    for (PointerHandler* h : handlers) {
        try {
            call(*h);
        } catch (const std::exception& e) {
            Console::exception(std::string("Pointer event on \"") + object->name() + "\" failed: " + e.what());
        }
    }
}

// The nearest object at or above `hit` with a handler of presses.
SceneObject* pressTarget(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && h->handlesPress()) return o;
    return nullptr;
}

// Looks past disabled selectables but does not test `interactable`, so an element that is switched
// off can still become the selection.
Selectable* selectableAbove(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        if (auto* s = o->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// The canvas's own object gets no answer here, only elements below it.
std::optional<Rect> widgetScreenRect(const SceneObject& object) {
    if (Canvas* c = Canvas::of(object); c && &c->sceneObject() != &object) return c->screenRectOf(object);
    return std::nullopt;
}

// The static makes the registration happen once per process, however many event systems are built.
void installServices() {
    static const bool installed = [] {
        PointerCapture::add([](Vec2 screen) { return EventSystem::raycast(screen) != nullptr; });
        addScreenRectProvider(10, widgetScreenRect);
        return true;
    }();
    (void)installed;
}

}  // namespace

EventSystem::EventSystem() { installServices(); }

EventSystem* EventSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->system<EventSystem>() : nullptr;
}

// Canvases come front first, but graphics come in drawing order, so they are walked backwards: the
// first match is the topmost one.
Graphic* EventSystem::raycast(Vec2 p) {
    for (Canvas* canvas : Canvas::frontToBack()) {
        auto placed = canvas->graphics();
        for (auto it = placed.rbegin(); it != placed.rend(); ++it)
            if (it->graphic->raycastTarget && it->graphic->isActiveAndEnabled() && it->screenRect.contains(p)) return it->graphic;
    }
    return nullptr;
}

// selected_ changes before the callbacks, so they already see the new selection. The old object is
// told first, so an edit there ends before the next begins.
void EventSystem::setSelectedGameObject(SceneObject* object) {
    SceneObject* old = selected_.get();
    if (old == object) return;
    selected_ = object ? Ref<SceneObject>(object) : Ref<SceneObject>();
    if (old)
        for (Selectable* s : old->getComponents<Selectable>()) s->onDeselect();
    if (object)
        for (Selectable* s : object->getComponents<Selectable>()) s->onSelect();
}

// Only the difference between the old and new chains is reported. Moving from A/B/C to A/B/D sends
// exit to C and enter to D, while A and B hear nothing. Exits run innermost first, enters
// outermost first.
void EventSystem::updateHover(SceneObject* hit, const PointerEventData& data) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; });
    };
    for (const auto& old : hoverChain_)
        if (SceneObject* o = old.get(); o && !contains(chain, o)) deliver(o, [&](PointerHandler& h) { h.onPointerExit(data); });
    std::vector<Ref<SceneObject>> previous = std::move(hoverChain_);
    hoverChain_ = chain;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (SceneObject* o = it->get(); o && !contains(previous, o)) deliver(o, [&](PointerHandler& h) { h.onPointerEnter(data); });
    hovered_ = hit ? Ref<SceneObject>(hit) : Ref<SceneObject>();
}

void EventSystem::press(SceneObject* hit, PointerEventData& data) {
    // Depends on the hit, not on a handler: a plain graphic also captures the press.
    pressTaken_ = hit != nullptr;
    pressPosition_ = data.position;
    data.pressPosition = data.position;
    Selectable* selectable = selectableAbove(hit);
    setSelectedGameObject(selectable ? &selectable->sceneObject() : nullptr);
    SceneObject* target = pressTarget(hit);
    pressed_ = target ? Ref<SceneObject>(target) : Ref<SceneObject>();
    data.pressed = target;
    deliver(target, [&](PointerHandler& h) { h.onPointerDown(data); });
}

// The up event goes to the object that was pressed, wherever the pointer is now. A click also
// needs the release to resolve to that same object, so pressing a button and letting go outside it
// gives up without click.
void EventSystem::release(SceneObject* hit, PointerEventData& data) {
    SceneObject* target = pressed_.get();
    data.pressed = target;
    data.pressPosition = pressPosition_;
    deliver(target, [&](PointerHandler& h) { h.onPointerUp(data); });
    if (target && pressTarget(hit) == target) deliver(target, [&](PointerHandler& h) { h.onPointerClick(data); });
    pressed_ = {};
}

void EventSystem::readInput(Engine&) {
    Vec2 position;
    bool down, held, up;
    if (Input::touchCount() > 0) {
        Touch t = Input::getTouch(0);
        position = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !up;
        if (down && up) up = false;
    } else {
        position = Input::mousePosition();
        down = Input::getMouseButtonDown(0);
        held = Input::getMouseButton(0);
        up = Input::getMouseButtonUp(0);
    }
    PointerEventData data;
    data.position = position;
    data.delta = position - lastPosition_;
    Graphic* graphic = raycast(position);
    SceneObject* hit = graphic ? &graphic->sceneObject() : nullptr;
    // Kept while the press lasts, and dropped on the first frame with the pointer neither held nor
    // newly down.
    if (!held && !down) pressTaken_ = false;

    // An element can get down before enter here; both have arrived by the time a selectable picks
    // its tint in lateUpdate.
    if (down) press(hit, data);
    updateHover(hit, data);
    // Drags start after the frame of the press, need real movement, and follow the pressed object
    // even when the pointer has left it.
    if (held && !down && pressed_.get() && (data.delta.x != 0 || data.delta.y != 0)) {
        data.pressed = pressed_.get();
        data.pressPosition = pressPosition_;
        deliver(pressed_.get(), [&](PointerHandler& h) { h.onDrag(data); });
    }
    if (up) release(hit, data);
    lastPosition_ = position;

    // Comes last so that a field selected by this frame's press also receives this frame's typing.
    if (SceneObject* s = selected_.get())
        for (InputField* field : s->getComponents<InputField>())
            field->processKeyboard(Input::inputString(), Input::getKeyDown(KeyCode::Backspace), Input::getKeyDown(KeyCode::Return));
}

// Clears the references directly, so no exit, up or deselect callbacks are sent.
void EventSystem::sceneChanged(Engine&) {
    hovered_ = {};
    hoverChain_.clear();
    pressed_ = {};
    selected_ = {};
    pressTaken_ = false;
}

}  // namespace kibo
