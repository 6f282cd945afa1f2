/*
 * Builds tweens and hands them to the system that drives them. The property tweens share one
 * shape: a begin function stores the current value in a shared cell, and an apply function blends
 * from that cell to the end value, so the start is what the property holds when the tween begins,
 * not when it was made. The stopping, pausing and query functions walk the system's running list
 * and compare the target or object recorded in each tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/FunctionTween.h"
#include "engine/tween/TweenSystem.h"

namespace kibo {
namespace {

// Without a current system the tween is returned but not added, so it moves only if something else
// calls goTo.
template <class T>
std::shared_ptr<T> start(std::shared_ptr<T> tween) {
    if (TweenSystem* system = TweenSystem::current()) system->add(tween);
    return tween;
}

// The functions hold the transform by plain reference; the weak pointer to its object lets goTo
// stop before using it once the object is destroyed.
TweenPtr transformTween(Transform& t, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    SceneObject& o = t.sceneObject();
    return start(std::make_shared<FunctionTween>(duration, &t, o.weak_from_this(), &o, std::move(begin), std::move(apply)));
}

// A Colorable need not be an Object, so the owner and scene object are found by cast. One that is
// not an Object gets no owner check and must outlive its tween; one that is not a Component is not
// found by killObject.
TweenPtr colorableTween(Colorable& c, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    std::weak_ptr<Object> owner;
    const SceneObject* object = nullptr;
    if (auto* asObject = dynamic_cast<Object*>(&c)) owner = asObject->weak_from_this();
    if (auto* component = dynamic_cast<Component*>(&c)) object = &component->sceneObject();
    return start(std::make_shared<FunctionTween>(duration, static_cast<const void*>(&c), std::move(owner), object,
                                                 std::move(begin), std::move(apply)));
}

// Completing one tween may end another through its callback, so each is checked again before it is
// killed and counted.
template <class Pred>
int killWhere(Pred pred, bool complete) {
    TweenSystem* system = TweenSystem::current();
    if (!system) return 0;
    int n = 0;
    for (const auto& t : system->running())
        if (t->isActive() && pred(*t)) {
            t->kill(complete);
            ++n;
        }
    return n;
}

}  // namespace

TweenPtr Tweens::move(Transform& t, Vec3 to, float duration) {
    auto from = std::make_shared<Vec3>();
    return transformTween(t, duration, [&t, from] { *from = t.position(); },
                          [&t, from, to](float k) { t.setPosition(Vec3::lerp(*from, to, k)); });
}

TweenPtr Tweens::moveLocal(Transform& t, Vec3 to, float duration) {
    auto from = std::make_shared<Vec3>();
    return transformTween(t, duration, [&t, from] { *from = t.localPosition(); },
                          [&t, from, to](float k) { t.setLocalPosition(Vec3::lerp(*from, to, k)); });
}

TweenPtr Tweens::scale(Transform& t, Vec3 to, float duration) {
    auto from = std::make_shared<Vec3>();
    return transformTween(t, duration, [&t, from] { *from = t.localScale(); },
                          [&t, from, to](float k) { t.setLocalScale(Vec3::lerp(*from, to, k)); });
}

TweenPtr Tweens::scale(Transform& t, float to, float duration) { return scale(t, Vec3{to, to, to}, duration); }

// Blends the plain numbers without wrapping: 350 to 10 turns back through 180, while 350 to 370
// goes on by 20 degrees.
TweenPtr Tweens::rotate(Transform& t, float toDegrees, float duration) {
    auto from = std::make_shared<float>();
    return transformTween(t, duration, [&t, from] { *from = t.rotation(); },
                          [&t, from, toDegrees](float k) { t.setRotation(*from + (toDegrees - *from) * k); });
}

TweenPtr Tweens::color(Colorable& c, Color to, float duration) {
    auto from = std::make_shared<Color>();
    return colorableTween(c, duration, [&c, from] { *from = c.color(); },
                          [&c, from, to](float k) { c.setColor(Color::lerp(*from, to, k)); });
}

TweenPtr Tweens::fade(Colorable& c, float toAlpha, float duration) {
    auto from = std::make_shared<float>();
    return colorableTween(c, duration, [&c, from] { *from = c.color().a; },
                          [&c, from, toAlpha](float k) { c.setColor(c.color().withAlpha(*from + (toAlpha - *from) * k)); });
}

// It has no target or owner, so whatever the setter uses must outlive the tween. An overshooting
// curve passes values outside the range: from 0 to 10, a k of 1.1 gives 11.
TweenPtr Tweens::value(float from, float to, float duration, std::function<void(float)> setter) {
    return start(std::make_shared<FunctionTween>(duration, nullptr, std::weak_ptr<Object>{}, nullptr, nullptr,
                                                 [from, to, setter = std::move(setter)](float k) {
                                                     if (setter) setter(from + (to - from) * k);
                                                 }));
}

// With no duration, the first step after the delay completes the tween and so calls the callback.
// Even with a delay of 0 the callback is not called from here.
TweenPtr Tweens::delayedCall(float delay, std::function<void()> callback) {
    auto tween = std::make_shared<FunctionTween>(0, nullptr, std::weak_ptr<Object>{}, nullptr, nullptr, nullptr);
    tween->setDelay(delay).onComplete(std::move(callback));
    return start(tween);
}

std::shared_ptr<PathTween> Tweens::path(Transform& t, std::vector<Vec3> points, float duration, PathOptions options) {
    return start(std::make_shared<PathTween>(t, std::move(points), duration, options));
}

// Started while still empty, so fill it before the system next moves it: an empty sequence has
// duration 0 and completes on its first step.
std::shared_ptr<Sequence> Tweens::sequence() { return start(std::make_shared<Sequence>()); }

int Tweens::kill(const Transform& t, bool complete) { return killTarget(&t, complete); }
// The address is taken as a Colorable, as colorableTween stores it; with several base classes the
// whole object's address may differ.
int Tweens::kill(const Colorable& c, bool complete) { return killTarget(static_cast<const void*>(&c), complete); }

// Null is refused because sequences, delayed calls and value tweens have a null target by default
// and would all match.
int Tweens::killTarget(const void* target, bool complete) {
    if (!target) return 0;
    return killWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int Tweens::killObject(const SceneObject& object, bool complete) {
    return killWhere([&object](const Tween& t) { return t.ownerObject() == &object; }, complete);
}

// Tweens that completion callbacks start during this call are not in the list being walked and
// keep running.
int Tweens::killAll(bool complete) {
    return killWhere([](const Tween&) { return true; }, complete);
}

// Unlike killTarget, null matches the tweens that have no target. The count includes those already
// paused.
int Tweens::pause(const void* target) {
    TweenSystem* system = TweenSystem::current();
    int n = 0;
    if (system)
        for (const auto& t : system->running())
            if (t->target() == target) {
                t->pause();
                ++n;
            }
    return n;
}

int Tweens::resume(const void* target) {
    TweenSystem* system = TweenSystem::current();
    int n = 0;
    if (system)
        for (const auto& t : system->running())
            if (t->target() == target) {
                t->resume();
                ++n;
            }
    return n;
}

// A tween waiting out its delay counts; a paused one does not, though runningCount includes it.
bool Tweens::isTweening(const void* target) {
    TweenSystem* system = TweenSystem::current();
    if (!system) return false;
    for (const auto& t : system->running())
        if (t->target() == target && t->isPlaying()) return true;
    return false;
}

int Tweens::runningCount() {
    TweenSystem* system = TweenSystem::current();
    return system ? static_cast<int>(system->count()) : 0;
}

}  // namespace kibo
