#pragma once

#include "engine/core/SceneObject.h"

namespace KiboUtils::Events {

class SceneObjectExtension {
public:
    // The object's component of type T, added when it has none.
    template <class T>
    static T* GetOrAddComponent(kibo::SceneObject& object) {
        if (T* existing = object.getComponent<T>()) return existing;
        return object.addComponent<T>();
    }
};

}  // namespace KiboUtils::Events
