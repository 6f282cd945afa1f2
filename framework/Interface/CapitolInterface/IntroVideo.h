#pragma once
// The introduction video: whether it has played automatically already, and its video request.

#include "framework/Interface/Video/MovieConfig.h"

namespace KiboUtils::Interface::CapitolInterface {

// The stored first-run flag.
bool playedIntro();
void setPlayedIntro(bool played);

// Makes "intro.mp4" the pending video request, returning to "Interface" afterwards.
void requestIntroMovie(Video::MovieType type);

}  // namespace KiboUtils::Interface::CapitolInterface
