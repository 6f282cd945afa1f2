/*
 * Leads the game from the easy level to the hard one and on to the results. levelsShown is the
 * state that drives it: showLevel hides every level and uses the counter to choose between opening
 * a level and reporting. A finished level raises LevelDone, which plays the effect; the end of the
 * effect calls showLevel again. Wrong clicks from all levels add up in badClicks until they are
 * reported.
 */
#include "game/Cap1/Game1/BooringPuzzleLevelManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundLayer.h"
#include "game/Cap1/Game1/PuzzleResults.h"

using KiboUtils::Events::ParticleSystemEvent;
using KiboUtils::GameUtil::Randomizer;
using KiboUtils::Sound::SoundManager;

KIBO_REGISTER_COMPONENT(BooringPuzzleLevelManager, "BooringPuzzleLevelManager")

void BooringPuzzleLevelManager::describe(kibo::TypeBuilder<BooringPuzzleLevelManager>& t) {
    t.field("easyLevels", &BooringPuzzleLevelManager::easyLevels)
        .field("hardLevels", &BooringPuzzleLevelManager::hardLevels)
        .field("goodEffect", &BooringPuzzleLevelManager::goodEffect)
        .field("bg", &BooringPuzzleLevelManager::bg)
        .method("showLevel", &BooringPuzzleLevelManager::showLevel);
}

void BooringPuzzleLevelManager::onStart() {
    SoundManager::reset();
    sManager = SoundManager::getInstance();
    if (bg) {
        bgClip = sManager->addSound(bg, SoundManager::BACKGROUND);
        // Set before the music starts, so it does not begin at another volume.
        sManager->getLayerByName(SoundManager::BACKGROUND)->setVolume(BACKGROUND_VOLUME);
        if (auto playing = sManager->Play(bgClip)) playing->setLoop(true);
    }
    // Built here because the ranges depend on the lengths of the lists; activateLevel reads both
    // and must not run earlier.
    easyLevelRandom.emplace(1, static_cast<int>(easyLevels.size()), false);
    hardLevelRandom.emplace(1, static_cast<int>(hardLevels.size()), false);
    for (const auto* list : {&easyLevels, &hardLevels})
        for (const auto& level : *list) {
            // Levels of both lists are subscribed to, though only one from each is picked, since
            // the pick happens later.
            if (!level) continue;
            // The manager may be gone before a level that outlives it raises anything.
            level->LevelDone.subscribe([self = kibo::Ref<BooringPuzzleLevelManager>(this)] {
                if (self) self->LevelComplete();
            });
            level->BadClick.subscribe([self = kibo::Ref<BooringPuzzleLevelManager>(this)] {
                if (self) self->doBadClick();
            });
        }
    showLevel();
    if (goodEffect) goodEffect->subscribe([this](ParticleSystemEvent* effect) { effetDone(effect); });
}

// Opens a random level of the list, or moves on if there is none. The counter goes up before any
// check, which is what ends the mutual calls with showLevel: with both lists empty it goes from 0
// to 1, then to 2, and showLevel reports the results.
void BooringPuzzleLevelManager::activateLevel(const std::vector<kibo::Ref<BooringPuzzleLevel>>& levels,
                                              std::optional<Randomizer>& random, const char* kind) {
    ++levelsShown;
    if (levels.empty() || !random->randomRule->hasNumbersLeft()) {
        kibo::Console::error(std::string("There is no ") + kind + " level to show!");
        showLevel();
        return;
    }
    // Draws start at 1, list indexes at 0.
    const auto& level = levels[static_cast<std::size_t>(random->getRandom(false) - 1)];
    if (!level) {
        kibo::Console::error(std::string("An ") + kind + " level of the list is empty!");
        showLevel();
        return;
    }
    level->sceneObject().setActive(true);
}

// Hiding everything first means that at most one level is active, and that the finished one is
// gone when the results are reported.
void BooringPuzzleLevelManager::showLevel() {
    kibo::Console::log("Show level(" + std::to_string(levelsShown) + ")!");
    for (const auto* list : {&easyLevels, &hardLevels})
        for (const auto& level : *list)
            if (level) level->sceneObject().setActive(false);
    if (levelsShown <= 0) {
        activateLevel(easyLevels, easyLevelRandom, "easy");
    } else if (levelsShown == 1) {
        activateLevel(hardLevels, hardLevelRandom, "hard");
    } else {
        reportPuzzleResults(TOTAL_ANSWERS, badClicks);
        kibo::Console::log("end game!");
    }
}

// Starts the effect and returns; the next level waits until the effect reports its end through
// effetDone.
void BooringPuzzleLevelManager::LevelComplete() {
    kibo::ParticleEffectControl* effect = goodEffect ? goodEffect->attachedParticleSystem() : nullptr;
    if (!effect) {
        // Without an effect nobody would report it done: go on at once.
        kibo::Console::error("The level-complete effect is missing!");
        showLevel();
        return;
    }
    effect->play();
}

void BooringPuzzleLevelManager::effetDone(ParticleSystemEvent* /*effect*/) { showLevel(); }

void BooringPuzzleLevelManager::describeState(nlohmann::json& out) const {
    out["levelsShown"] = levelsShown;
    out["badClicks"] = badClicks;
}

void BooringPuzzleLevelManager::checkContent(std::vector<std::string>& problems) const {
    if (sceneObject().name() != OBJECT_NAME)
        problems.push_back(std::string("the manager's object must be named \"") + OBJECT_NAME + "\", levels look for it by that name");
    for (const auto& [field, list] : {std::pair{"easyLevels", &easyLevels}, std::pair{"hardLevels", &hardLevels}}) {
        if (list->empty()) problems.push_back(std::string("field \"") + field + "\": the game needs at least one level");
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i]) problems.push_back(std::string("field \"") + field + "\": level " + std::to_string(i) + " is empty");
    }
    // The level's difficulty chooses how a question is asked, while soundReplay goes by
    // levelsShown. If the two disagree, the replay looks for other clips than the question used: a
    // level with difficulty 1 in the easy list asks for 4 balloons with two clips, but its replay
    // looks for one clip named "4_" and the element.
    for (const auto& level : easyLevels)
        if (level && level->difficulty != 0)
            problems.push_back("field \"easyLevels\": level \"" + level->sceneObject().name() + "\" has difficulty " +
                               std::to_string(level->difficulty) + ", an easy level has 0");
    for (const auto& level : hardLevels)
        if (level && level->difficulty == 0)
            problems.push_back("field \"hardLevels\": level \"" + level->sceneObject().name() + "\" has difficulty 0, a hard level another");
    if (!goodEffect) problems.push_back("field \"goodEffect\": is not set");
    kibo::ParticleEffectControl* effect = goodEffect ? goodEffect->attachedParticleSystem() : nullptr;
    if (goodEffect && !effect) problems.push_back("field \"goodEffect\": its object has no particle effect");
    // After the first level opens levelsShown is 1, so an effect that ends on its own would make
    // showLevel open the hard level while the easy one is still being played.
    if (effect && effect->playsOnCreate())
        problems.push_back("field \"goodEffect\": the effect plays on creation, its end would skip a level");
    if (!bg) problems.push_back("field \"bg\": no clip");
}
