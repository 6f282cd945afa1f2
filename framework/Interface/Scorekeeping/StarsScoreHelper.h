#pragma once
// The score of the last finished game and the mapping that turns it into the score shown.

#include <memory>

#include "framework/Interface/Scorekeeping/IStarsScoreGeter.h"

namespace KiboUtils::Interface::Scorekeeping {

class StarsScoreHelper {
public:
    // Percentage of good first answers of the last finished game, 0 to 100.
    static inline int LastScore = 0;

    // The installed mapping; a DefaultStarsScoreGeter is made when none is installed.
    static IStarsScoreGeter& iGeter();
    static void iGeter(std::shared_ptr<IStarsScoreGeter> geter);
    static int GetScore();
    static void ResetScoreGeter();

private:
    static std::shared_ptr<IStarsScoreGeter>& installed();
};

}  // namespace KiboUtils::Interface::Scorekeeping
