#pragma once
// Per-game scores of one profile, kept in that profile's score file under game scene names.

#include <memory>
#include <string>
#include <vector>

#include "framework/Interface/Scorekeeping/ISceneNameHandler.h"
#include "framework/Data/SaveFile.h"

namespace KiboUtils::Interface::Scorekeeping {

class ScoreKeeper {
public:
    // Replaces any earlier keeper. A profile name that would leave the data folder is refused.
    // Without a handler, game names are read as DefaultSceneNameHandler reads them.
    static ScoreKeeper& createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                       std::shared_ptr<ISceneNameHandler> handler);
    // Fails with "ScoreKeeper not initalized!" before createInstance.
    static ScoreKeeper& getInstance();
    static void CleanUp();

    void setScore(const std::string& game, float score);
    void setScore(const std::string& game, int score);
    float getScore(const std::string& game) const;
    std::vector<float> getScoresForCap(int cap, int expected) const;
    // Entry game - 1 of every stored game whose name starts with `startWith`, zeros elsewhere.
    std::vector<float> getScoresStartingWith(const std::string& startWith, int expectedCount) const;
    // Forgets every stored score of the profile.
    void ClearSavedData();

    std::string profileName;
    bool highScoreOnly = false;
    std::shared_ptr<ISceneNameHandler> sceneNameHandler;

private:
    ScoreKeeper(std::string profileName, bool highScoreOnly, std::shared_ptr<ISceneNameHandler> handler);
    void open(bool forceNew);
    float stored(const std::string& game) const;
    std::string fileName() const { return profileName + "_points.sav"; }

    std::unique_ptr<Data::SaveFile> saveFile;
    static std::unique_ptr<ScoreKeeper>& instance();
};

}  // namespace KiboUtils::Interface::Scorekeeping
