/*
 * Closes a counted game: it checks the two counts, stores the rounded percentage in
 * StarsScoreHelper, logs the score mapped from it and loads the Outro scene. More good answers
 * than questions stops it before anything is stored or loaded.
 */
#include "framework/Interface/Scorekeeping/StarsMainGameScript.h"

#include <cmath>

#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Scorekeeping/StarsScoreHelper.h"

namespace KiboUtils::Interface::Scorekeeping::detail {

bool finishStarsGame(int totalAskedQuestions, int goodAnswerCount) {
    if (totalAskedQuestions < goodAnswerCount) {
        kibo::Console::error(
            "Something went wrong! Correct answer count cannot be bigger than the number of questions asked!");
        return false;
    }
    if (totalAskedQuestions <= 0) {
        // No question was asked: nothing was answered well.
        kibo::Console::warning("No question was registered; the game ends with a score of 0.");
        StarsScoreHelper::LastScore = 0;
    } else {
        // Float arithmetic keeps the fraction for the rounding below: 2 good answers of 3 become
        // 67, and 1 of 8 is 12.5, which becomes 12.
        float percent = static_cast<float>(goodAnswerCount) * 100.0f / static_cast<float>(totalAskedQuestions);
        StarsScoreHelper::LastScore = static_cast<int>(std::nearbyint(percent));  // halves go to the even neighbour
    }
    // Works from LastScore, so it has to follow the assignments above.
    int score = StarsScoreHelper::GetScore();
    kibo::Console::log("GAME DONE WITH SCORE: " + std::to_string(score) + " out of 100, should load outro screen");
    Navigation::Navigator::getInstance().LoadLevel("Outro");
    return true;
}

}  // namespace KiboUtils::Interface::Scorekeeping::detail
