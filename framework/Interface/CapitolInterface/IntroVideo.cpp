#include "framework/Interface/CapitolInterface/IntroVideo.h"

namespace KiboUtils::Interface::CapitolInterface {

namespace {
// Held for the run until the settings store keeps it.
bool introPlayed = false;
}  // namespace

bool playedIntro() { return introPlayed; }

void setPlayedIntro(bool played) { introPlayed = played; }

void requestIntroMovie(Video::MovieType type) {
    Video::MovieConfig::Create("intro.mp4", "Interface", "Interface", true, true, false, false, false, type, false);
}

}  // namespace KiboUtils::Interface::CapitolInterface
