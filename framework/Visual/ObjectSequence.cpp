/*
 * Switches scene objects on and off so that the frame at _currentChild is the visible one. The
 * index can change in two ways: through setCurrentChildIndex(), which acts at once and raises
 * CurrentChildChanged, or by writing the field, which followRequestedIndex() notices in update()
 * by comparing it with _actualCurrentChild. Both end in showCurrent(), which does the switching.
 */
#include "framework/Visual/ObjectSequence.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(ObjectSequence, "ObjectSequence")
void ObjectSequence::describe(TypeBuilder<ObjectSequence>& t) {
    t.field("children", &ObjectSequence::children)
        .field("_currentChild", &ObjectSequence::_currentChild)
        .field("_actualCurrentChild", &ObjectSequence::_actualCurrentChild)
        .field("startRandom", &ObjectSequence::startRandom)
        .field("NameOfComponentToSave", &ObjectSequence::NameOfComponentToSave)
        .field("SavedComponents", &ObjectSequence::SavedComponents)
        .method("setRandomCurrentChildIndex", &ObjectSequence::setRandomCurrentChildIndex);
}

// Null when the index is out of range, which includes an empty list, or when that entry holds no
// object.
SceneObject* ObjectSequence::CurrentChild() const {
    if (_currentChild >= children.size()) return nullptr;
    return children[_currentChild].get();
}

// Counts the active frames first and leaves early if the current one is the only one, which avoids
// needless activation changes. Otherwise all are hidden before the current one is shown, so an
// object listed twice still ends up active. If the current entry is empty, nothing remains
// visible.
void ObjectSequence::showCurrent() {
    if (children.empty()) return;
    SceneObject* current = CurrentChild();
    int active = 0;
    bool currentActive = false;
    for (const auto& c : children)
        if (SceneObject* o = c.get(); o && o->activeSelf()) {
            ++active;
            currentActive = currentActive || o == current;
        }
    if (active == 1 && currentActive) return;
    for (const auto& c : children)
        if (SceneObject* o = c.get()) o->setActive(false);
    if (current) current->setActive(true);
}

void ObjectSequence::setCurrentChildIndex(unsigned spriteIndex) {
    if (children.empty()) {
        Console::error("The frame sequence \"" + sceneObject().name() + "\" has no frames");
        return;
    }
    _currentChild = spriteIndex;
    unsigned last = static_cast<unsigned>(children.size() - 1);
    if (_currentChild > last) {
        Console::warning("Cannot set current sprite index to " + std::to_string(spriteIndex) + ", using " +
                         std::to_string(last) + " instead!");
        _currentChild = last;
    }
    // Both indices are equal before listeners run, so the next update() does not treat this change
    // as a new request. The event is raised even when the index is the same as before.
    _actualCurrentChild = _currentChild;
    showCurrent();
    CurrentChildChanged.raise(*this, _currentChild);
}

void ObjectSequence::setRandomCurrentChildIndex() {
    // Index 0 is passed on only to reach the error message for an empty sequence.
    if (children.empty()) return setCurrentChildIndex(0u);
    setCurrentChildIndex(static_cast<unsigned>(Random::range(0, static_cast<int>(children.size()))));
}

// Applies an index written directly to the field. It clamps silently and raises no event, unlike
// setCurrentChildIndex().
void ObjectSequence::followRequestedIndex() {
    if (children.empty() || _currentChild == _actualCurrentChild) return;
    unsigned last = static_cast<unsigned>(children.size() - 1);
    if (_currentChild > last) _currentChild = last;
    showCurrent();
    _actualCurrentChild = _currentChild;
}

void ObjectSequence::onCreate() {
    // A list that already has entries is kept. Empty frames and frames without the named component
    // add no entry.
    if (SavedComponents.empty() && !NameOfComponentToSave.empty())
        for (const auto& c : children)
            if (SceneObject* o = c.get())
                if (Component* saved = o->getComponentByTypeName(NameOfComponentToSave)) SavedComponents.emplace_back(saved);
    followRequestedIndex();
}

void ObjectSequence::onStart() {
    if (startRandom) setRandomCurrentChildIndex();
    // Needed even without a random start: when both indices are equal, followRequestedIndex() does
    // nothing, and the frames may still have several objects active.
    showCurrent();
}

void ObjectSequence::update() { followRequestedIndex(); }

void ObjectSequence::checkContent(std::vector<std::string>& problems) const {
    if (children.empty()) problems.push_back("a frame sequence needs at least one frame in \"children\"");
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!children[i]) problems.push_back("frame " + std::to_string(i) + " of \"children\" is empty");
}

void ObjectSequence::describeState(nlohmann::json& out) const {
    out["index"] = _currentChild;
    SceneObject* shown = CurrentChild();
    // Reports null when there is no current object, so readers must accept both a string and null.
    out["shown"] = shown ? nlohmann::json(shown->name()) : nlohmann::json(nullptr);
}

}  // namespace KiboUtils::Visual
