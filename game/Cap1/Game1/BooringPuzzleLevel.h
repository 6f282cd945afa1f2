#pragma once
// One variant of the counting puzzle: three frames, a hidden picture uncovered piece by piece, and the
// spoken questions. Easy levels ask for a number of flowers, hard ones for a number of balloons of
// one colour.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Events/MouseEventType.h"
#include "framework/GameUtil/Randomizer.h"
#include "framework/Sound/AudibleSound.h"
#include "framework/Sound/SoundClip.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Sound/SoundPlaylist.h"
#include "game/Cap1/Game1/PuzzleFrame.h"
#include "game/Cap1/Game1/SoundClipList.h"

class BooringPuzzleLevel : public kibo::Component {
    KIBO_COMPONENT(BooringPuzzleLevel)
public:
    static constexpr std::size_t SOUND_SLOTS = 35;
    static constexpr std::size_t FRAMES_NEEDED = 3;
    static constexpr int COLOURS = 6;

    BooringPuzzleLevel();

    int difficulty = 0;
    std::vector<kibo::Ref<PuzzleFrame>> frames;
    std::vector<kibo::Ref<kibo::SceneObject>> puzzlePieces;
    kibo::Ref<kibo::SceneObject> puzzleFrame;
    std::shared_ptr<kibo::AudioClip> donePuzzleFX;
    std::shared_ptr<kibo::AudioClip> badFX;
    kibo::Ref<kibo::SceneObject> replayBtn;
    std::vector<std::shared_ptr<kibo::AudioClip>> allS;

    kibo::Event<> LevelDone;
    kibo::Event<> BadClick;

    kibo::Ref<PuzzleFrame> askedFrame;
    bool canClick = false;
    std::optional<KiboUtils::GameUtil::Randomizer> pieceRandom;
    KiboUtils::GameUtil::Randomizer countRandom;
    KiboUtils::GameUtil::Randomizer frameRandom;
    std::shared_ptr<KiboUtils::Sound::SoundManager> sManager;
    std::shared_ptr<KiboUtils::Sound::SoundClip> donePuzzleFXClip;
    std::shared_ptr<KiboUtils::Sound::SoundClip> badFXClip;
    std::vector<std::shared_ptr<KiboUtils::Sound::SoundClip>> allSounds;
    SoundClipList curSounds;
    std::shared_ptr<KiboUtils::Sound::AudibleSound> currentPlaying;
    std::shared_ptr<KiboUtils::Sound::SoundPlaylist> currentPlaylist;
    std::vector<kibo::Ref<PuzzleFrame>> badClicks;

    void askQ();
    void frameClick(PuzzleFrame* target, KiboUtils::Events::MouseEventType type);
    void soundReplay(kibo::SceneObject* target, KiboUtils::Events::MouseEventType type);
    void click() { canClick = true; }

    // What the current question asks for: its count, element word and (hard level) colour word.
    int askedCount() const { return askedCount_; }
    const std::string& askedElement() const { return askedElement_; }
    const std::string& askedColour() const { return askedColour_; }
    // The voice clips the game looks up, by name, for the frames as authored.
    std::vector<std::string> voiceClipNames() const;

    void describeState(nlohmann::json& out) const override;
    void checkContent(std::vector<std::string>& problems) const override;

protected:
    void onStart() override;

private:
    void askEasy();
    void askHard();
    // The "VOICE" clip of that name, or none (with a warning): the question still opens for clicks.
    std::shared_ptr<KiboUtils::Sound::SoundClip> voice(const std::string& name) const;
    double playQuestionPlaylist();
    void unsubscribeAll();

    int askedCount_ = 0;
    std::string askedElement_;
    std::string askedColour_;
    std::vector<std::pair<kibo::Ref<kibo::Component>, kibo::SubscriptionId>> frameSubscriptions_;
    kibo::Ref<kibo::Component> replayEvents_;
    kibo::SubscriptionId replaySubscription_ = 0;
};
