/*
 * Holds the started tweens and moves each by the frame's time step. Tweens added during the update
 * loop wait in a second list and join the first one afterwards. Ended and forgotten tweens are
 * swept out after the loop, so until then the lists may hold null or inactive entries.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

const EngineSystemRegistrar registrar([](Engine&) { return std::make_unique<TweenSystem>(); });

}  // namespace

TweenSystem* TweenSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->system<TweenSystem>() : nullptr;
}

void TweenSystem::add(TweenPtr tween) {
    if (!tween) return;
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

// Empties the slot instead of erasing it, so the update loop's index stays right when a callback
// calls this.
void TweenSystem::forget(const Tween& tween) {
    auto drop = [&](std::vector<TweenPtr>& list) {
        for (auto& t : list)
            if (t.get() == &tween) t.reset();
    };
    drop(tweens_);
    drop(added_);
}

// Returns its own copy of the pointers, so a caller may kill tweens, and their callbacks may start
// others, while it walks the result.
std::vector<TweenPtr> TweenSystem::running() const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t && t->isActive()) out.push_back(t);
    return out;
}

std::size_t TweenSystem::count() const { return running().size(); }

void TweenSystem::updateTweens(Engine& engine) {
    const TimeState& time = engine.timeState();
    updating_ = true;
    // Index loop: callbacks may forget tweens (null them) but never resize this list while it runs.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the tween alive if its own callback empties the slot.
        TweenPtr tween = tweens_[i];
        if (!tween || !tween->isActive() || tween->isPaused()) continue;
        double step = tween->unscaled() ? time.unscaledDeltaTime : time.deltaTime;
        try {
            tween->goTo(tween->elapsed() + step);
        } catch (const std::exception& e) {
            Console::exception(std::string("Tween callback: ") + e.what());
            // Killed so that the same failure does not come back every frame; the loop goes on
            // with the rest.
            tween->kill();
        }
    }
    updating_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t || !t->isActive(); }),
                  tweens_.end());
    for (auto& t : added_)
        if (t) tweens_.push_back(std::move(t));
    added_.clear();
}

}  // namespace kibo
