#include "game/Cap1/Game1/PuzzleResults.h"

#include "engine/platform/Console.h"
#include "framework/Interface/Navigation/Navigator.h"

#if __has_include("game/Interface/StarCounter.h")
#include "game/Interface/StarCounter.h"
#define KIBO_HAS_STAR_COUNTER 1
#endif

void reportPuzzleResults(int total, int wrong) {
#ifdef KIBO_HAS_STAR_COUNTER
    StarCounter::setAnswers(total, wrong);
#else
    // Stand-in until the star counter is part of the product: the verdict is only logged.
    kibo::Console::log("Had " + std::to_string(total) + " possibilities to go wrong, went wrong: " + std::to_string(wrong) +
                       " times");
#endif
    KiboUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("StarsView");
}
