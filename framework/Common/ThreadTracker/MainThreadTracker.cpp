/*
 * Records the thread on which the first component is created and lets later callers compare
 * themselves with it. onCreate fills the shared MainThread only while it is empty, so the first
 * instance decides until Reset. Before that, IsMainThread warns and answers true.
 */
#include "framework/Common/ThreadTracker/MainThreadTracker.h"

#include "engine/platform/Console.h"

namespace KiboUtils::Common::ThreadTracker {

KIBO_REGISTER_COMPONENT(MainThreadTracker, "MainThreadTracker")

void MainThreadTracker::describe(kibo::TypeBuilder<MainThreadTracker>&) {}

void MainThreadTracker::onCreate() {
    std::thread::id here = std::this_thread::get_id();
    if (!MainThread) {
        MainThread = here;
    } else if (*MainThread == here) {
        kibo::Console::log("MainThreadTracker was added more than once; this is harmless.");
    } else {
        kibo::Console::error("MainThreadTracker was created on a different thread than the one first registered.");
    }
}

bool MainThreadTracker::IsMainThread() {
    if (!MainThread) {
        kibo::Console::warning("MainThreadTracker must be added to a scene object at least once.");
        return true;
    }
    return *MainThread == std::this_thread::get_id();
}

}  // namespace KiboUtils::Common::ThreadTracker
