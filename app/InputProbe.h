#pragma once
// A component for content work and automation runs: it logs the pointer, touch and key input it
// sees each frame with the frame number, the game time and a draw of the random generator, so that two runs can be
// compared line by line, and may load a scene when the pointer is released.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace kibo::app {

class InputProbe : public Component {
    KIBO_COMPONENT(InputProbe)
public:
    // Loaded at the end of the frame in which the primary button is released; empty: none.
    std::string sceneOnRelease;

    void describeState(nlohmann::json& out) const override;

protected:
    void onCreate() override;
    void update() override;

private:
    void report(const std::string& what) const;

    int presses_ = 0;
    int releases_ = 0;
    int keys_ = 0;
    float lastX_ = 0, lastY_ = 0;
};

}  // namespace kibo::app
