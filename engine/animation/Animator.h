#pragma once
// Named states, each a sequence of frames (sprite names or paths) shown at a frame rate, looping or
// holding the last frame. `play(name)` switches state; the current frame is read by whatever draws
// the object (`currentFrame()`), which hears of changes through `FrameChanged`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace kibo {

struct AnimationState {
    std::string name;
    std::vector<std::string> frames;
    float frameRate = 12;
    bool loop = true;
    static void describe(TypeBuilder<AnimationState>& t);
};

class Animator : public Component {
    KIBO_COMPONENT(Animator)
public:
    std::vector<AnimationState> states;
    // The state played when the animator starts; empty: the first state.
    std::string defaultState;
    float speed = 1;

    // Starts the state from its first frame (again, when it is already playing). An unknown name is
    // logged and changes nothing.
    void play(const std::string& stateName);
    bool hasState(const std::string& stateName) const;
    const AnimationState* currentState() const;
    const std::string& currentStateName() const;
    int currentFrameIndex() const { return frame_; }
    // Empty when there is no state or the state has no frames.
    std::string currentFrame() const;
    // The state played its last frame (never true for a looping state).
    bool finished() const;
    float stateTime() const { return time_; }

    Event<Animator&> FrameChanged;

    void describeState(nlohmann::json& out) const override;

protected:
    void onStart() override;
    void update() override;

private:
    void setFrame(int frame);
    int current_ = -1;
    int frame_ = 0;
    float time_ = 0;
};

}  // namespace kibo
