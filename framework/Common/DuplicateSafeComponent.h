#pragma once
// A component of which only one instance (the master) is active at a time, per concrete type T.

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Console.h"

namespace KiboUtils::Common {

template <class T>
class DuplicateSafeComponent : public kibo::Component {
public:
    static inline bool masterInstanceFound = false;
    bool thisIsMaster = false;

protected:
    virtual void SafeStart() = 0;

    void onCreate() override {
        if (masterInstanceFound) {
            kibo::Console::error("A " + typeName() + " has more then 1 instance active.");
            setEnabled(false);
            return;
        }
        thisIsMaster = true;
        masterInstanceFound = true;
        SafeStart();
    }

    void onDestroy() override {
        if (!thisIsMaster) return;
        kibo::Console::log("Clearing masterInstanceFound for: " + typeName());
        masterInstanceFound = false;
    }
};

}  // namespace KiboUtils::Common
