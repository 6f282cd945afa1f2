/*
 * Holds the frames, the requested and applied index, and a parallel list of components collected
 * from the frames. Callers choose a frame with the setters and fetch its component, cast to the
 * type they need, with the two templates. Those are defined here because each including file
 * instantiates them for its own types.
 */
#pragma once
// A frame sequence: exactly one of its children is shown at a time (sprite states, digits).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"

namespace KiboUtils::Visual {

class ObjectSequence : public kibo::Component {
    KIBO_COMPONENT(ObjectSequence)
public:
    using CurrentChildDelegate = kibo::Event<ObjectSequence&, unsigned>;

    std::vector<kibo::Ref<kibo::SceneObject>> children;
    // The requested index. It may be written directly and can be out of range until the next
    // update() clamps it.
    std::uint32_t _currentChild = 0;
    // The index last applied; a difference from _currentChild is what triggers a switch.
    std::uint32_t _actualCurrentChild = 0;
    bool startRandom = false;
    // Type name looked up on each frame at creation to fill SavedComponents; an empty name turns
    // this off.
    std::string NameOfComponentToSave = "Transform";
    std::vector<kibo::Ref<kibo::Component>> SavedComponents;
    CurrentChildDelegate CurrentChildChanged;

    kibo::SceneObject* CurrentChild() const;
    unsigned CurrentChildIndex() const { return _currentChild; }
    void setCurrentChildIndex(unsigned spriteIndex);
    // A negative index wraps to a huge unsigned value and is then clamped to the last frame: with
    // ten frames, -1 selects frame 9.
    void setCurrentChildIndex(int spriteIndex) { setCurrentChildIndex(static_cast<unsigned>(spriteIndex)); }
    void setRandomCurrentChildIndex();

    template <class T>
    T* GetSavedComponentAt(int index) const;
    // Uses the frame index for SavedComponents, so that list has to run in step with children.
    template <class T>
    T* GetCurrentSavedComponent() const {
        return GetSavedComponentAt<T>(static_cast<int>(_currentChild));
    }

    void describeState(nlohmann::json& out) const override;
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void showCurrent();
    void followRequestedIndex();
};

template <class T>
T* ObjectSequence::GetSavedComponentAt(int index) const {
    if (SavedComponents.empty()) return nullptr;
    int last = static_cast<int>(SavedComponents.size()) - 1;
    // An index outside the list, negative ones included, falls back to the last entry with a
    // warning.
    if (index > last || index < 0) {
        kibo::Console::warning("Cannot get saved compoment " + std::to_string(index) + ", using " + std::to_string(last) +
                               " instead!");
        index = last;
    }
    kibo::Component* c = SavedComponents[static_cast<std::size_t>(index)].get();
    if (!c) return nullptr;
    T* typed = dynamic_cast<T*>(c);
    if (!typed) kibo::Console::error("Type missmatch, returning null");
    return typed;
}

}  // namespace KiboUtils::Visual
