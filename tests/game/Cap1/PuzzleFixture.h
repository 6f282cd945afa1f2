/*
 * Builds the counting game's scene for the tests and gives them the means to play it. Small
 * helpers make the objects, elements and frames, level() joins them into one level, and game()
 * puts an easy and a hard level under a manager with a short effect. Levels are created inactive
 * and fully wired before they start. The other helpers run frames until a question opens and
 * answer it, either by calling the level or by sending pointer events through the input queue.
 */
#pragma once
// Counting-puzzle levels built in code: three frames of ten flowers (three colours) and ten balloons
// (seven variants), a picture of `pieces` pieces, and voice clips of exact lengths on the null audio
// device. Frames stand at x = -4, 0, 4; the replay button at (0, -4).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/ScreenProjection.h"
#include "framework/Events/ParticleSystemEvent.h"
#include "framework/Sound/SoundManager.h"
#include "game/Cap1/Game1/BooringPuzzleLevel.h"
#include "game/Cap1/Game1/BooringPuzzleLevelManager.h"
#include "game/Cap1/Game1/PuzzleFrame.h"
#include "tests/framework/Sound/SoundFixture.h"
#include "tests/support/TestEngine.h"

namespace cap1::test {

// The order is part of the tests: a colour's position here is its variant index in the element.
inline const std::vector<std::string> kBalloonColours = {"alb", "rosu", "galben", "verde", "albastru", "mov", "portocaliu"};
inline const std::vector<std::string> kFlowerColours = {"rosu", "galben", "albastru"};
// Both lengths are whole numbers of frames at 1/60 s, 30 and 15, so tests can count frames up to a
// clip's end.
constexpr double kVoiceSeconds = 0.5;   // every voice clip but the numbers
constexpr double kNumberSeconds = 0.25;  // the numbers alone ("2" … "10")

using KiboUtils::Sound::test::clipOf;

// Every clip a level of that difficulty looks up.
inline std::vector<std::shared_ptr<kibo::AudioClip>> voiceClips(int difficulty) {
    std::vector<std::shared_ptr<kibo::AudioClip>> clips;
    if (difficulty == 0) {
        for (int n = 1; n <= 10; ++n) clips.push_back(clipOf(std::to_string(n) + "_floare", kVoiceSeconds));
        return clips;
    }
    // Starts at 1 to leave out "alb", which is never asked.
    for (std::size_t c = 1; c < kBalloonColours.size(); ++c) {
        clips.push_back(clipOf("1_balon_" + kBalloonColours[c], kVoiceSeconds));
        clips.push_back(clipOf(kBalloonColours[c] + "_balon", kVoiceSeconds));
    }
    // Starts at 2 because a single balloon has its own clip with number and colour in one.
    // Together this makes 6 * 2 + 9 = 21 clips.
    for (int n = 2; n <= 10; ++n) clips.push_back(clipOf(std::to_string(n), kNumberSeconds));
    return clips;
}

// Members are built before the constructor body and destroyed after the destructor body, so the
// engine exists during both resets of the sound manager. Resetting at both ends keeps sounds from
// leaking between tests.
class PuzzleFixture : public ::testing::Test {
protected:
    PuzzleFixture() {
        // A fixed seed makes the drawn questions repeat from run to run.
        kibo::Random::seed(7);
        KiboUtils::Sound::SoundManager::reset();
    }
    ~PuzzleFixture() override { KiboUtils::Sound::SoundManager::reset(); }

    // The local handle ends at return, so the raw pointer relies on another owner keeping the
    // object alive.
    static kibo::SceneObject* child(kibo::SceneObject* parent, const std::string& name, bool active = true) {
        auto o = kibo::SceneObject::create(name, parent);
        o->setActive(active);
        return o.get();
    }

    // The element and all its variants start hidden; a frame shows what it needs. The variants
    // follow the order of `colours`, which sets their indexes.
    static KiboUtils::Visual::ObjectSequence* element(kibo::SceneObject* parent, const std::string& word,
                                                      const std::vector<std::string>& colours) {
        kibo::SceneObject* e = child(parent, word, false);
        auto* sequence = e->addComponent<KiboUtils::Visual::ObjectSequence>();
        for (const auto& colour : colours) sequence->children.emplace_back(child(e, colour + "_" + word, false));
        return sequence;
    }

    // Index runs from 1 to 3: index 2 gives -4 + 4 * 1 = 0. Frames are 4 apart and 3 wide, so a
    // tap at one centre cannot hit a neighbour. Tests can pass smaller numbers to get a frame with
    // too few elements.
    static PuzzleFrame* frame(kibo::SceneObject* parent, int index, std::size_t flowers = 10, std::size_t balloons = 10) {
        kibo::SceneObject* f = child(parent, "Frame" + std::to_string(index));
        f->transform().setPosition(kibo::Vec3{-4.0f + 4.0f * static_cast<float>(index - 1), 0, 0});
        f->addComponent<kibo::BoxCollider2D>()->setSize({3, 3});
        auto* frame = f->addComponent<PuzzleFrame>();
        for (std::size_t i = 0; i < flowers; ++i) frame->flowers.emplace_back(element(f, "floare", kFlowerColours));
        for (std::size_t i = 0; i < balloons; ++i) frame->baloons.emplace_back(element(f, "balon", kBalloonColours));
        frame->backgroundSprites = {kibo::Ref<kibo::SceneObject>(child(f, "Normal")),
                                    kibo::Ref<kibo::SceneObject>(child(f, "Glow", false))};
        return frame;
    }

    // An inactive level: activate it (or let a manager do it) to start it.
    BooringPuzzleLevel* level(const std::string& name, int difficulty, int pieces = 9) {
        // Inactive from the start, so the level cannot begin before its frames, pieces and clips
        // are set.
        kibo::SceneObject* root = child(nullptr, name, false);
        auto* level = root->addComponent<BooringPuzzleLevel>();
        level->difficulty = difficulty;
        kibo::SceneObject* holder = child(root, "Frames");
        level->puzzleFrame = kibo::Ref<kibo::SceneObject>(holder);
        for (int i = 1; i <= 3; ++i) level->frames.emplace_back(frame(holder, i));
        for (int p = 0; p < pieces; ++p) level->puzzlePieces.emplace_back(child(root, "Piece" + std::to_string(p + 1)));
        kibo::SceneObject* replay = child(root, "Replay");
        replay->transform().setPosition(kibo::Vec3{0, -4, 0});
        replay->addComponent<kibo::BoxCollider2D>()->setSize({1, 1});
        level->replayBtn = kibo::Ref<kibo::SceneObject>(replay);
        level->donePuzzleFX = clipOf("done", 0.3);
        level->badFX = clipOf("bad", 0.2);
        level->allS = voiceClips(difficulty);
        return level;
    }

    // "SCRIPT" with one easy and one hard level and an effect that lives `effectSeconds`.
    BooringPuzzleLevelManager* game(float effectSeconds = 1.0f) {
        easy = level("Easy", 0);
        hard = level("Hard", 1);
        kibo::SceneObject* fx = child(nullptr, "Effect", false);  // set up before it wakes
        effect = fx->addComponent<kibo::ParticleSystem>();
        effect->playOnAwake = false;
        effect->duration = effectSeconds;
        // With a tiny lifetime and no particles emitted over time, the duration alone decides when
        // the effect ends.
        effect->startLifetime = 0.01f;
        effect->rateOverTime = 0;
        fx->addComponent<KiboUtils::Events::ParticleSystemEvent>();
        fx->setActive(true);
        // This object is active at once, but no frame runs before the return, so the fields below
        // are set by the first frame.
        auto* manager = child(nullptr, "SCRIPT")->addComponent<BooringPuzzleLevelManager>();
        manager->easyLevels = {kibo::Ref<BooringPuzzleLevel>(easy)};
        manager->hardLevels = {kibo::Ref<BooringPuzzleLevel>(hard)};
        manager->goodEffect = kibo::Ref<KiboUtils::Events::ParticleSystemEvent>(fx->getComponent<KiboUtils::Events::ParticleSystemEvent>());
        manager->bg = clipOf("bg", 2.0);
        return manager;
    }

    // Frames until the level's question is open (at most `limit` seconds).
    bool waitOpen(BooringPuzzleLevel& l, double limit = 3.0) {
        // An open question returns without running a frame. The check after the loop catches one
        // that opens in the very last frame.
        for (double s = 0; s < limit; s += t.step()) {
            if (l.canClick) return true;
            t.frames(1);
        }
        return l.canClick;
    }
    // `which` is 0 or 1 and counts only wrong frames, as the test for the asked frame comes first
    // and skips the decrement. If frames[1] is asked, 1 passes over frames[0] and returns
    // frames[2]. A higher number gives null.
    static PuzzleFrame* wrongFrame(BooringPuzzleLevel& l, int which) {
        for (const auto& f : l.frames)
            if (f.get() != l.askedFrame.get() && which-- == 0) return f.get();
        return nullptr;
    }
    // Calls the handler directly, bypassing pointer and colliders, so it also reaches a level that
    // is not open.
    static void click(BooringPuzzleLevel& l, PuzzleFrame* f) { l.frameClick(f, KiboUtils::Events::MouseEventType::CLICK); }

    static void pointer(kibo::InputEvent::Type type, kibo::Vec2 world) {
        kibo::InputEvent e;
        e.type = type;
        e.position = kibo::worldToScreen(kibo::Vec3{world.x, world.y, 0});
        kibo::Input::push(e);
    }
    // Press and release each get a frame of their own, so the engine handles them as separate
    // steps.
    void tap(kibo::Vec2 world) {
        pointer(kibo::InputEvent::Type::PointerDown, world);
        t.frames(1);
        pointer(kibo::InputEvent::Type::PointerUp, world);
        t.frames(1);
    }
    static kibo::Vec2 at(const PuzzleFrame& f) {
        kibo::Vec3 p = f.sceneObject().transform().position();
        return {p.x, p.y};
    }

    kibo::test::TestEngine t;  // 1/60 s a frame
    // Set by game() only; they stay null in tests that build a level or frame themselves.
    BooringPuzzleLevel* easy = nullptr;
    BooringPuzzleLevel* hard = nullptr;
    kibo::ParticleSystem* effect = nullptr;
};

}  // namespace cap1::test
