/*
 * Keeps one profile's scores in a save file, one number per game scene name, behind a single
 * shared instance. createInstance has to run before getInstance; the constructor opens the file,
 * and setScore flushes after each accepted change. The list queries go through the stored names
 * and use the scene name handler to turn each into a position. The file also holds a "profile"
 * entry beside the scores.
 */
#include "framework/Interface/Scorekeeping/ScoreKeeper.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Interface/ProductConfig.h"
#include "framework/Interface/Scorekeeping/DefaultSceneNameHandler.h"

namespace KiboUtils::Interface::Scorekeeping {

namespace {
// The profile name becomes part of a file name, so path separators, an embedded null character and
// the two relative folder names are turned down.
bool staysInFolder(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos && name != "." &&
           name != "..";
}
}  // namespace

std::unique_ptr<ScoreKeeper>& ScoreKeeper::instance() {
    static std::unique_ptr<ScoreKeeper> keeper;
    return keeper;
}

ScoreKeeper& ScoreKeeper::createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                         std::shared_ptr<ISceneNameHandler> handler) {
    if (!staysInFolder(profileName))
        throw kibo::ArgumentError("The profile name \"" + profileName + "\" cannot name a score file.", "profileName");
    // The new keeper is fully built before the old one is destroyed. References returned earlier
    // by createInstance or getInstance are invalid from here on.
    instance().reset(new ScoreKeeper(profileName, saveHighScoreOnly, std::move(handler)));
    return *instance();
}

ScoreKeeper& ScoreKeeper::getInstance() {
    if (!instance()) throw kibo::InvalidOperationError("ScoreKeeper not initalized!");
    return *instance();
}

void ScoreKeeper::CleanUp() { instance().reset(); }

ScoreKeeper::ScoreKeeper(std::string profile, bool highScore, std::shared_ptr<ISceneNameHandler> handler)
    : profileName(std::move(profile)),
      highScoreOnly(highScore),
      sceneNameHandler(handler ? std::move(handler) : std::make_shared<DefaultSceneNameHandler>()) {
    open(false);
}

// The constructor passes false and ClearSavedData true. Either way the SaveFile object is replaced
// and the profile entry is written again.
void ScoreKeeper::open(bool forceNew) {
    ProductConfig* config = ProductConfig::getInstance();
    saveFile = std::make_unique<Data::SaveFile>(config ? config->SAVEFILE_FOLDER_NAME : std::string(), fileName(), true, forceNew,
                                                std::nullopt, false);
    (*saveFile)["profile"] = profileName;
    saveFile->Flush();
}

float ScoreKeeper::stored(const std::string& game) const {
    const nlohmann::json& document = saveFile->Document();
    auto found = document.find(game);
    // A missing entry and one that is not a number both read as 0, so a game without a score looks
    // the same as one scored 0.
    return found != document.end() && found->is_number() ? found->get<float>() : 0.0f;
}

void ScoreKeeper::setScore(const std::string& game, float score) {
    // In high-score mode a stored score gives way just to a strictly greater one: with 75 stored,
    // another 75 is dropped and 100 is saved. A game with no entry yet takes any score, even 0.
    if (saveFile->HasFlag(game) && highScoreOnly && !(score > stored(game))) return;
    (*saveFile)[game] = score;
    saveFile->Flush();
}

void ScoreKeeper::setScore(const std::string& game, int score) { setScore(game, static_cast<float>(score)); }

float ScoreKeeper::getScore(const std::string& game) const { return stored(game); }

std::vector<float> ScoreKeeper::getScoresForCap(int cap, int expected) const {
    return getScoresStartingWith("cap" + std::to_string(cap), expected);
}

std::vector<float> ScoreKeeper::getScoresStartingWith(const std::string& startWith, int expectedCount) const {
    // A negative expected count is treated as 0, since the conversion to an unsigned size would
    // otherwise ask for a huge list.
    std::vector<float> scores(static_cast<std::size_t>(std::max(expectedCount, 0)), 0.0f);
    for (const std::string& key : saveFile->Flags().value_or(std::vector<std::string>{})) {
        if (key.rfind(startWith, 0) != 0) continue;
        int game = 0;
        // A name the handler cannot read costs that one entry; the loop goes on with the rest.
        try {
            game = sceneNameHandler->parse(key)[1];
        } catch (const kibo::Error& e) {
            kibo::Console::warning(std::string("Skipped the stored score ") + key + ": " + e.what());
            continue;
        }
        if (game < 1) {
            kibo::Console::warning("Skipped the stored score " + key + ": game numbers start at 1.");
            continue;
        }
        const auto index = static_cast<std::size_t>(game - 1);
        // The list grows to fit but never shrinks: with 3 expected and a stored cap2game5, it gets
        // five entries, the score lands at index 4, and the count warning below follows.
        if (scores.size() < index + 1) scores.resize(index + 1, 0.0f);
        scores[index] = stored(key);
    }
    if (static_cast<int>(scores.size()) != expectedCount) kibo::Console::warning("Saved scores count and expectedCount do not match!");
    return scores;
}

void ScoreKeeper::ClearSavedData() {
    std::filesystem::path file = kibo::Platform::get().dataFolder() / fileName();
    std::error_code ec;
    // The error_code overloads report failure without throwing, so a file that cannot be removed
    // does not keep open from running.
    if (std::filesystem::exists(file, ec)) std::filesystem::remove(file, ec);
    // The storage layers name their copies their own way, so the profile starts again from an empty
    // document written over every copy.
    open(true);
}

}  // namespace KiboUtils::Interface::Scorekeeping
