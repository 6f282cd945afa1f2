#pragma once

#include "framework/Interface/Scorekeeping/IStarsScoreGeter.h"

namespace KiboUtils::Interface::Scorekeeping {

// 0, 50, 75 or 100: the score bands of the outro screen.
class DefaultStarsScoreGeter : public IStarsScoreGeter {
public:
    int GetScore(int originalScore) override;
};

}  // namespace KiboUtils::Interface::Scorekeeping
