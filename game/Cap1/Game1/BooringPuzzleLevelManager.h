#pragma once
// Runs the counting puzzle: one easy level, then one hard level, each a variant picked at random;
// counts the wrong clicks and hands them to the results scene.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/ParticleSystemEvent.h"
#include "framework/GameUtil/Randomizer.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"
#include "game/Cap1/Game1/BooringPuzzleLevel.h"

class BooringPuzzleLevelManager : public kibo::Component {
    KIBO_COMPONENT(BooringPuzzleLevelManager)
public:
    // The scene object that carries the manager; levels find it by this name.
    static constexpr const char* OBJECT_NAME = "SCRIPT";
    // Wrong clicks the game allows for when it reports its answers.
    static constexpr int TOTAL_ANSWERS = 36;
    static constexpr float BACKGROUND_VOLUME = 0.126f;

    std::vector<kibo::Ref<BooringPuzzleLevel>> easyLevels;
    std::vector<kibo::Ref<BooringPuzzleLevel>> hardLevels;
    kibo::Ref<KiboUtils::Events::ParticleSystemEvent> goodEffect;
    std::shared_ptr<kibo::AudioClip> bg;

    int levelsShown = 0;
    std::optional<KiboUtils::GameUtil::Randomizer> easyLevelRandom;
    std::optional<KiboUtils::GameUtil::Randomizer> hardLevelRandom;
    int badClicks = 0;
    std::shared_ptr<KiboUtils::Sound::SoundManager> sManager;
    std::shared_ptr<KiboUtils::Sound::SoundClip> bgClip;

    void showLevel();
    void doBadClick() { ++badClicks; }
    void LevelComplete();
    void effetDone(KiboUtils::Events::ParticleSystemEvent* effect);

    void describeState(nlohmann::json& out) const override;
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void onStart() override;

private:
    void activateLevel(const std::vector<kibo::Ref<BooringPuzzleLevel>>& levels,
                       std::optional<KiboUtils::GameUtil::Randomizer>& random, const char* kind);
};
