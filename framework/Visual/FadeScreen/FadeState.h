#pragma once

namespace KiboUtils::Visual::FadeScreen {

// VISIBLE: the black overlay covers the screen; INVISIBLE: it is transparent and inactive.
enum class FadeState { VISIBLE = 0, INVISIBLE = 1, IN_TRANSITION = 2 };

}  // namespace KiboUtils::Visual::FadeScreen
