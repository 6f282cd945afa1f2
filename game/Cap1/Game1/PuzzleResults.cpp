/*
 * Leaves the star count in a static first, then requests the scene that shows it.
 */
#include "game/Cap1/Game1/PuzzleResults.h"

#include "framework/Interface/Navigation/Navigator.h"
#include "game/Interface/StarCounter.h"

void reportPuzzleResults(int total, int wrong) {
    StarCounter::setAnswers(total, wrong);
    KiboUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("StarsView");
}
