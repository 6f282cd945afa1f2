#pragma once
// A game script base that counts questions and good first answers and, at its end, turns them into
// a score out of 100 and opens the outro screen.

#include <optional>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Console.h"
#include "framework/Interface/Scorekeeping/GenericMainGameScript.h"

namespace KiboUtils::Interface::Scorekeeping {

namespace detail {
// Stores the score of a finished game and opens the outro screen; false when the counts are wrong.
bool finishStarsGame(int totalAskedQuestions, int goodAnswerCount);
}  // namespace detail

template <class T>
class StarsMainGameScript : public MainGameScript {
public:
    // Set in the scene: keep the bad answers from one question to the next.
    bool keepBadAnswers = false;
    std::optional<std::vector<T>> badAnswers;
    int totalAskedQuestions = 0;
    int goodAnswerCount = 0;
    bool answered = false;

    // The scene fields of this base, for the describe hook of a game's script.
    template <class Derived>
    static void describeBase(kibo::TypeBuilder<Derived>& t) {
        t.field("keepBadAnswers", static_cast<bool Derived::*>(&StarsMainGameScript::keepBadAnswers));
    }

    void RegisterQuestion() {
        if (!keepBadAnswers || !badAnswers) badAnswers.emplace();
        answered = false;
        ++totalAskedQuestions;
    }

    // True when the answer was counted: the first answer of a question, or a new bad one.
    bool RegisterAnswer(const T& answer, bool isGood) {
        if (!badAnswers) {
            kibo::Console::error("Call RegisterQuestion first!");
            return false;
        }
        if (!answered) {
            answered = true;
            if (isGood) {
                ++goodAnswerCount;
                return true;
            }
        }
        if (!isGood && IsUniqueBadAnswer(answer)) {
            badAnswers->push_back(answer);
            return true;
        }
        kibo::Console::warning("Did not register good answer, since one was already registered for this question!");
        return false;
    }

    bool IsUniqueBadAnswer(const T& answer) const { return detail::isUniqueBadAnswer(badAnswers, answer); }

    void die() {
        gameIsDead = true;
        detail::finishStarsGame(totalAskedQuestions, goodAnswerCount);
    }
    void die(int /*state*/) override {
        kibo::Console::warning("Use die() without int param isntead!");
        die();
    }
};

}  // namespace KiboUtils::Interface::Scorekeeping
