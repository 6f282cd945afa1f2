/*
 * Polls the engine's input once per update and logs what changed through report, which stamps each
 * message with frame, time and a random draw. The counters and the last pointer position gathered
 * on the way are what describeState hands out. A release of button 0 can also request a scene
 * load.
 */
#include "app/InputProbe.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"

namespace kibo::app {

KIBO_REGISTER_COMPONENT(InputProbe, "InputProbe")

void InputProbe::describe(TypeBuilder<InputProbe>& t) { t.field("sceneOnRelease", &InputProbe::sceneOnRelease); }

namespace {

std::string point(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

}  // namespace

// Each call draws from the random generator, so one extra or missing report in a run also shifts
// the random numbers of the reports that follow. That makes a divergence between two logs visible
// from that line on.
void InputProbe::report(const std::string& what) const {
    char when[64];
    std::snprintf(when, sizeof when, ", time %.4f, random %.6f", Time::time(), static_cast<double>(Random::value()));
    Console::log("InputProbe " + sceneObject().path() + ": " + what + " at frame " + std::to_string(Time::frameCount()) + when);
}

void InputProbe::onCreate() {
    Engine* engine = Engine::current();
    report("created in scene " + (engine ? engine->activeSceneName() : std::string()));
}

void InputProbe::update() {
    Vec2 mouse = Input::mousePosition();
    for (int b = 0; b < 3; ++b) {
        if (Input::getMouseButtonDown(b)) {
            ++presses_;
            report("press " + std::to_string(b) + " " + point(mouse));
        }
        if (Input::getMouseButtonUp(b)) {
            ++releases_;
            report("release " + std::to_string(b) + " " + point(mouse));
            // Only button 0 loads the scene, and only when a name is set; releases of buttons 1
            // and 2 are just counted and logged.
            if (b == 0 && !sceneOnRelease.empty()) {
                if (Engine* engine = Engine::current()) engine->loadScene(sceneOnRelease);
            }
        }
    }
    lastX_ = mouse.x;
    lastY_ = mouse.y;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::getTouch(i);
        // A resting finger is left out, otherwise it would add a line on every frame it is held.
        if (t.phase != TouchPhase::Stationary) report("touch " + std::to_string(t.fingerId) + " phase " +
                                                      std::to_string(static_cast<int>(t.phase)) + " " + point(t.position));
    }
    // Walks the enum by number, so it relies on Escape to Alpha9 being one run of values; a key
    // placed outside that run is not reported.
    for (int k = static_cast<int>(KeyCode::Escape); k <= static_cast<int>(KeyCode::Alpha9); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (Input::getKeyDown(key)) {
            ++keys_;
            report("key down " + keyName(key));
        }
        if (Input::getKeyUp(key)) report("key up " + keyName(key));
    }
    if (std::string typed = Input::inputString(); !typed.empty()) report("text \"" + typed + "\"");
}

void InputProbe::describeState(nlohmann::json& out) const {
    // Presses and releases are totals over the three buttons polled in update, not per button.
    out["presses"] = presses_;
    out["releases"] = releases_;
    out["keys"] = keys_;
    out["pointer"] = {lastX_, lastY_};
}

}  // namespace kibo::app
