#pragma once
// A tween built from two functions: one reads the starting value, the other sets the value for an
// eased progress. The property tweens of engine/tween/Tweens.h are made of these.

#include <functional>

#include "engine/tween/Tween.h"

namespace kibo {

class FunctionTween : public Tween {
public:
    FunctionTween(float duration, const void* target, std::weak_ptr<Object> owner, const SceneObject* ownerObject,
                  std::function<void()> begin, std::function<void(float)> apply)
        : Tween(duration, target, std::move(owner), ownerObject), begin_(std::move(begin)), apply_(std::move(apply)) {}

protected:
    void begin() override {
        if (begin_) begin_();
    }
    void apply(float t) override {
        if (apply_) apply_(t);
    }

private:
    std::function<void()> begin_;
    std::function<void(float)> apply_;
};

}  // namespace kibo
