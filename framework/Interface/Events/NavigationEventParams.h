#pragma once

#include <memory>
#include <string>

namespace KiboUtils::Interface::Events {

enum class EventType { START = 0, COMPLETE = 1 };

enum class NavigationTargetType { CAPITOL = 0, GAME = 1, GAME_DIFICULTY = 2, MOVIE = 3, MAIN = 4 };

// A navigation request (START) or the notice that a change finished (COMPLETE).
struct NavigationEventParams {
    NavigationEventParams(EventType type_, NavigationTargetType targetType_, std::string navigationTarget_)
        : type(type_), navigationTarget(std::move(navigationTarget_)), targetType(targetType_) {}

    EventType type;
    std::string navigationTarget;  // the scene for GAME targets; empty otherwise
    NavigationTargetType targetType;
};

using NavigationEventParamsPtr = std::shared_ptr<NavigationEventParams>;

}  // namespace KiboUtils::Interface::Events
