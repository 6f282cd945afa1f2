/*
 * Defines the mouse event kinds; toString depends on their numeric values.
 */
#pragma once

#include <string>

namespace KiboUtils::Events {

enum class MouseEventType { CLICK = 0, DOUBLE_CLICK = 1, OVER = 2, ENTER = 3, DOWN = 4, PRESSED = 5, UP = 6, EXIT = 7 };

std::string toString(MouseEventType type);

}  // namespace KiboUtils::Events
