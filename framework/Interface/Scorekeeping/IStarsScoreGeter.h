#pragma once

namespace KiboUtils::Interface::Scorekeeping {

// Maps a game's percentage of good first answers to the score it shows.
class IStarsScoreGeter {
public:
    virtual ~IStarsScoreGeter() = default;
    virtual int GetScore(int originalScore) = 0;
};

}  // namespace KiboUtils::Interface::Scorekeeping
