#pragma once
// Remembers the main thread, so that callbacks arriving elsewhere can tell.

#include <optional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Common::ThreadTracker {

class MainThreadTracker : public kibo::Component {
    KIBO_COMPONENT(MainThreadTracker)
public:
    static bool IsMainThread();
    // Forgets the main thread (tests).
    static void Reset() { MainThread.reset(); }

    static inline std::optional<std::thread::id> MainThread;

protected:
    void onCreate() override;
};

}  // namespace KiboUtils::Common::ThreadTracker
