#include "framework/Interface/CapitolInterface/IntroVideo.h"

#include "framework/Data/SettingsFactory.h"

namespace KiboUtils::Interface::CapitolInterface {

namespace {
// Without a settings store (a scene opened on its own by the content tools) the flag lasts for the run.
bool introPlayed = false;
}  // namespace

bool playedIntro() {
    if (KiboUtils::Data::ISettings* settings = KiboUtils::Data::SettingsFactory::Settings()) return settings->playedIntro();
    return introPlayed;
}

void setPlayedIntro(bool played) {
    introPlayed = played;
    if (KiboUtils::Data::ISettings* settings = KiboUtils::Data::SettingsFactory::Settings()) settings->setPlayedIntro(played);
}

void requestIntroMovie(Video::MovieType type) {
    Video::MovieConfig::Create("intro.mp4", "Interface", "Interface", true, true, false, false, false, type, false);
}

}  // namespace KiboUtils::Interface::CapitolInterface
