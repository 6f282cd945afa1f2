#pragma once
// Tweens, pauses and callbacks one after another (or side by side with `join`), run as one tween. A
// tween put in a sequence is driven by it alone: killing by target no longer finds it.

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace kibo {

class Sequence : public Tween {
public:
    Sequence();

    // After everything added so far.
    Sequence& append(TweenPtr tween);
    // At the same time as the last appended tween.
    Sequence& join(TweenPtr tween);
    // At `seconds` from the sequence's start.
    Sequence& insert(float seconds, TweenPtr tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float seconds, std::function<void()> callback);

    float duration() const override { return end_; }

protected:
    void advance(double local) override;

private:
    struct Item {
        double at = 0;
        TweenPtr tween;
        std::function<void()> callback;
        bool called = false;
    };
    void add(double at, TweenPtr tween);

    std::vector<Item> items_;
    double end_ = 0;
    double lastStart_ = 0;
};

}  // namespace kibo
