/*
 * Plays frame sequences from accumulated time. play selects a state by name and rewinds it, update
 * adds the scaled frame time and converts the total into a frame index, and setFrame raises
 * FrameChanged when that index differs. The state is held as an index into states, with -1 for
 * none, and currentState checks its bounds at each use.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Console.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Animator, "Animator")

void AnimationState::describe(TypeBuilder<AnimationState>& t) {
    t.field("name", &AnimationState::name)
        .field("frames", &AnimationState::frames)
        .field("frameRate", &AnimationState::frameRate)
        .field("loop", &AnimationState::loop);
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states).field("defaultState", &Animator::defaultState).field("speed", &Animator::speed);
}

bool Animator::hasState(const std::string& stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return true;
    return false;
}

void Animator::play(const std::string& stateName) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) {
            current_ = static_cast<int>(i);
            time_ = 0;
            // No real frame is -1, so setFrame(0) raises FrameChanged even when the state restarts
            // from frame 0.
            frame_ = -1;
            setFrame(0);
            return;
        }
    Console::warning("Animator on " + name() + " has no state named " + stateName);
}

const AnimationState* Animator::currentState() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(current_)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimationState* s = currentState();
    return s ? s->name : none;
}

std::string Animator::currentFrame() const {
    const AnimationState* s = currentState();
    if (!s || s->frames.empty()) return {};
    return s->frames[static_cast<std::size_t>(std::clamp(frame_, 0, static_cast<int>(s->frames.size()) - 1))];
}

bool Animator::finished() const {
    const AnimationState* s = currentState();
    if (!s || s->loop) return false;
    // True once the last frame has had its full time: three frames at 12 per second finish at 0.25
    // s, though the last one appears at about 0.17 s.
    return s->frames.empty() || time_ * s->frameRate >= static_cast<float>(s->frames.size());
}

void Animator::onStart() {
    // A play call made before the start wins over the default.
    if (current_ >= 0 || states.empty()) return;
    play(defaultState.empty() || !hasState(defaultState) ? states.front().name : defaultState);
}

void Animator::update() {
    const AnimationState* s = currentState();
    if (!s || s->frames.empty() || s->frameRate <= 0) return;
    time_ += Time::deltaTime() * speed;
    int count = static_cast<int>(s->frames.size());
    // The small addition makes up for float sums landing just under a boundary, where 0.99999
    // would otherwise stay on frame 0. With four frames, index 9 becomes 1 when looping and 3 when
    // holding.
    int frame = static_cast<int>(std::floor(time_ * s->frameRate + 1e-4f));
    setFrame(s->loop ? frame % count : std::min(frame, count - 1));
}

void Animator::setFrame(int frame) {
    if (frame == frame_) return;
    // Stored before the event, so handlers calling currentFrame get the new frame.
    frame_ = frame;
    FrameChanged.raise(*this);
}

void Animator::describeState(nlohmann::json& out) const {
    out["state"] = currentStateName();
    out["frame"] = frame_;
}

}  // namespace kibo
