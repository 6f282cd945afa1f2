/*
 * Holds one shared mapping from percentage to shown score and applies it to LastScore. The default
 * mapping is made on first use, not at program start.
 */
#include "framework/Interface/Scorekeeping/StarsScoreHelper.h"

#include "framework/Interface/Scorekeeping/DefaultStarsScoreGeter.h"

namespace KiboUtils::Interface::Scorekeeping {

std::shared_ptr<IStarsScoreGeter>& StarsScoreHelper::installed() {
    static std::shared_ptr<IStarsScoreGeter> geter;
    return geter;
}

IStarsScoreGeter& StarsScoreHelper::iGeter() {
    auto& geter = installed();
    if (!geter) geter = std::make_shared<DefaultStarsScoreGeter>();
    return *geter;
}

// Passing null has the same effect as ResetScoreGeter: the next use makes the default again.
void StarsScoreHelper::iGeter(std::shared_ptr<IStarsScoreGeter> geter) { installed() = std::move(geter); }

int StarsScoreHelper::GetScore() { return iGeter().GetScore(LastScore); }

void StarsScoreHelper::ResetScoreGeter() { installed().reset(); }

}  // namespace KiboUtils::Interface::Scorekeeping
