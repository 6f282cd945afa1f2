#pragma once

namespace KiboUtils::Interface::Scorekeeping {

class DificultyLevel {
public:
    // 0 medium, 1 hard.
    static inline int SelectedDifficulty = 0;
};

}  // namespace KiboUtils::Interface::Scorekeeping
