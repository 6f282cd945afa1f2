#pragma once
// A game script base that remembers the distinct bad answers given.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/Console.h"
#include "framework/Interface/Scorekeeping/MainGameScript.h"

namespace KiboUtils::Interface::Scorekeeping {

namespace detail {
// Whether `answer` is not yet in the list; warns and says no when there is no list yet.
template <class T>
bool isUniqueBadAnswer(const std::optional<std::vector<T>>& badAnswers, const T& answer) {
    if (!badAnswers) {
        kibo::Console::warning("Call RegisterBadAnswer or ResetBadAnswers first!");
        return false;
    }
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
}
}  // namespace detail

template <class T>
class GenericMainGameScript : public MainGameScript {
public:
    // Absent until RegisterBadAnswer or ResetBadAnswers first needs it.
    std::optional<std::vector<T>> badAnswers;

    bool RegisterBadAnswer(const T& answer) {
        if (!badAnswers) badAnswers.emplace();
        if (!IsUniqueBadAnswer(answer)) return false;
        badAnswers->push_back(answer);
        return true;
    }
    bool IsUniqueBadAnswer(const T& answer) const { return detail::isUniqueBadAnswer(badAnswers, answer); }
    void ResetBadAnswers() { badAnswers.emplace(); }
};

}  // namespace KiboUtils::Interface::Scorekeeping
