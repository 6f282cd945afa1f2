/*
 * Sorts a percentage into four bands by inclusive upper limits: 49 gives 50, while 50 gives 75.
 */
#include "framework/Interface/Scorekeeping/DefaultStarsScoreGeter.h"

namespace KiboUtils::Interface::Scorekeeping {

int DefaultStarsScoreGeter::GetScore(int originalScore) {
    if (originalScore <= 16) return 0;
    if (originalScore <= 49) return 50;
    if (originalScore <= 82) return 75;
    return 100;
}

}  // namespace KiboUtils::Interface::Scorekeeping
