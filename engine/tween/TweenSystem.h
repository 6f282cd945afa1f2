#pragma once
// Runs the engine's tweens at the tween stage of each frame. A tween started during a frame before
// that stage moves in the same frame; one started by a tween callback moves from the next frame.

#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace kibo {

class TweenSystem : public EngineSystem {
public:
    static TweenSystem* current();

    void updateTweens(Engine& engine) override;

    void add(TweenPtr tween);
    // Stops driving a tween (it went into a sequence).
    void forget(const Tween& tween);
    // Every running tween, in the order they were started.
    std::vector<TweenPtr> running() const;
    std::size_t count() const;

private:
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
    bool updating_ = false;
};

}  // namespace kibo
