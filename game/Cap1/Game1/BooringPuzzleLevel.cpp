/*
 * Runs one variant of the puzzle as a loop of question and answer. onStart registers the sounds,
 * hides the picture pieces, subscribes to the frames and the replay button and calls askQ, which
 * fills the frames and speaks the question. Clicks are ignored until the delayed click call sets
 * canClick, once the voice has had its time. A click on askedFrame uncovers a piece and asks again
 * until no piece is hidden, when LevelDone is raised; a wrong click raises BadClick. The asked
 * count, element and colour are kept so that the question can be replayed.
 */
#include "game/Cap1/Game1/BooringPuzzleLevel.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/Console.h"
#include "framework/Events/MouseEventProccessor.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Events/SceneObjectExtension.h"
#include "framework/Sound/SoundLayer.h"
#include "game/Cap1/Game1/BooringPuzzleLevelManager.h"
#include "game/Cap1/Game1/PuzzleFrameMouseEvent.h"

using KiboUtils::Events::MouseEventProccessor;
using KiboUtils::Events::MouseEventSystem;
using KiboUtils::Events::MouseEventType;
using KiboUtils::Events::SceneObjectExtension;
using KiboUtils::GameUtil::Randomizer;
using KiboUtils::Sound::SoundClip;
using KiboUtils::Sound::SoundManager;

KIBO_REGISTER_COMPONENT(BooringPuzzleLevel, "BooringPuzzleLevel")

void BooringPuzzleLevel::describe(kibo::TypeBuilder<BooringPuzzleLevel>& t) {
    // askEasy and askHard pass the string "click" to invoke, so the name registered here and those
    // two strings must change together.
    t.field("difficulty", &BooringPuzzleLevel::difficulty)
        .field("frames", &BooringPuzzleLevel::frames)
        .field("puzzlePieces", &BooringPuzzleLevel::puzzlePieces)
        .field("puzzleFrame", &BooringPuzzleLevel::puzzleFrame)
        .field("donePuzzleFX", &BooringPuzzleLevel::donePuzzleFX)
        .field("badFX", &BooringPuzzleLevel::badFX)
        .field("replayBtn", &BooringPuzzleLevel::replayBtn)
        .field("allS", &BooringPuzzleLevel::allS)
        .method("click", &BooringPuzzleLevel::click);
}

// Counts run from 1 to 10 and frame numbers from 1 to 3. allSounds starts with all its slots
// empty, so onStart can fill it by index.
BooringPuzzleLevel::BooringPuzzleLevel() : countRandom(1, 10, false), frameRandom(1, 3, false), allSounds(SOUND_SLOTS) {}

void BooringPuzzleLevel::onStart() {
    SoundManager::reset();
    sManager = SoundManager::getInstance();
    if (donePuzzleFX) donePuzzleFXClip = sManager->addSound(donePuzzleFX, SoundManager::SFX);
    if (badFX) badFXClip = sManager->addSound(badFX, SoundManager::SFX);
    if (allS.size() > SOUND_SLOTS)
        kibo::Console::warning("Level \"" + sceneObject().path() + "\" has " + std::to_string(allS.size()) + " voice clips, only " +
                               std::to_string(SOUND_SLOTS) + " are used!");
    // Slot i belongs to entry i of allS; an empty entry leaves its slot null instead of moving the
    // later ones up.
    for (std::size_t i = 0; i < allS.size() && i < SOUND_SLOTS; ++i)
        if (allS[i]) allSounds[i] = sManager->addSound(allS[i], SoundManager::VOICE);

    // The picture starts fully covered. frameClick takes an inactive piece as one still to be won,
    // so a piece left active here would shorten the level.
    for (const auto& piece : puzzlePieces)
        if (piece) piece->setActive(false);

    for (const auto& frame : frames) {
        if (!frame) continue;
        auto* events = SceneObjectExtension::GetOrAddComponent<PuzzleFrameMouseEvent>(frame->sceneObject());
        auto id = events->subscribe([this](PuzzleFrame* target, MouseEventType type) { frameClick(target, type); });
        // The id is kept together with its component because unsubscribeAll needs both to withdraw
        // the handler.
        frameSubscriptions_.emplace_back(kibo::Ref<kibo::Component>(events), id);
    }
    if (replayBtn) {
        auto* events = SceneObjectExtension::GetOrAddComponent<MouseEventSystem>(*replayBtn);
        replaySubscription_ = events->subscribe([this](kibo::SceneObject* target, MouseEventType type) { soundReplay(target, type); });
        replayEvents_ = kibo::Ref<kibo::Component>(events);
    }
    MouseEventProccessor::Instance()->captureMouseMouveEvents = true;

    // Built here and not in the constructor because the range depends on how many pieces the level
    // was given. The numbers start at 1, so frameClick subtracts 1 to get an index.
    pieceRandom.emplace(1, static_cast<int>(puzzlePieces.size()), false);
    askQ();
}

// Copes with a missing manager, layer or clip alike by returning null, so callers must test the
// result before they play it.
std::shared_ptr<SoundClip> BooringPuzzleLevel::voice(const std::string& name) const {
    auto layer = sManager ? sManager->getLayerByName(SoundManager::VOICE) : nullptr;
    auto clip = layer ? layer->getSoundByName(name) : nullptr;
    if (!clip) kibo::Console::warning("Voice clip \"" + name + "\" not found!");
    return clip;
}

// Prepares the next question: forgets the wrong clicks and the spoken list of the last one, renews
// number ranges that run low, then fills the frames. With fewer than three frames, or an empty
// entry among them, it stops before a question is asked and clicks stay closed.
void BooringPuzzleLevel::askQ() {
    kibo::Console::log("Level " + sceneObject().path());
    badClicks.clear();
    curSounds = SoundClipList();
    // An easy question draws three counts, so the range is renewed while two or fewer remain.
    // Starting from 10, three questions leave 7, 4 and then 1, and the fourth begins with a fresh
    // range.
    if (countRandom.randomRule->getNumbersLeft() <= 2) countRandom = Randomizer(1, 10, false);
    if (!frameRandom.randomRule->hasNumbersLeft()) frameRandom = Randomizer(1, 3, false);
    if (frames.size() < FRAMES_NEEDED || std::any_of(frames.begin(), frames.end(), [](const auto& f) { return !f; })) {
        kibo::Console::error("Level \"" + sceneObject().path() + "\" needs " + std::to_string(FRAMES_NEEDED) + " frames!");
        return;
    }
    if (difficulty == 0)
        askEasy();
    else
        askHard();
}

// Gives each of the three frames its own count of flowers and then picks one as the answer. The
// counts must differ, since the spoken question names nothing else that tells the frames apart.
void BooringPuzzleLevel::askEasy() {
    for (std::size_t i = 0; i < FRAMES_NEEDED; ++i) frames[i]->showElements(0, countRandom.getRandom(false), 0, 0);
    // A draw of 1 to 3 becomes index 0 to 2.
    askedFrame = frames[static_cast<std::size_t>(frameRandom.getRandom(false) - 1)];
    askedCount_ = askedFrame->activeCount();
    askedElement_ = askedFrame->elementWord();
    // An easy question has no colour; clearing the word keeps that of an earlier question out of
    // describeState.
    askedColour_.clear();
    const std::string name = std::to_string(askedCount_) + "_" + askedElement_;
    kibo::Console::log("asking for: " + name);
    // Stays 0 when the clip is missing, so the question does not wait for a voice that never
    // plays.
    double wait = 0;
    if (auto clip = voice(name)) {
        clip->Play();
        wait = clip->Length();
    }
    invoke("click", wait);
}

// Builds one right frame and two near misses: one has the right colour but a neighbouring count,
// the other the right count in another colour. With a = 4 the frames show 4 in colour c, 3 or 5 in
// colour c, and 4 in a second colour, so the player needs both the number and the colour.
void BooringPuzzleLevel::askHard() {
    Randomizer colours(1, COLOURS, false);
    const int a = countRandom.getRandom(true);
    const int c = colours.getRandom(false);
    Randomizer order(1, 3, false);
    // Draws the three frames in random order without repeating one. The order of the calls below
    // fixes which role a frame gets, while its place on the screen stays random.
    auto next = [&]() -> PuzzleFrame& { return *frames[static_cast<std::size_t>(order.getRandom(false) - 1)]; };

    PuzzleFrame& asked = next();
    askedFrame = kibo::Ref<PuzzleFrame>(&asked);
    asked.showElements(1, a, difficulty, c);

    // At the ends of the range only one neighbour is valid, so 1 gives 2 and 10 gives 9. In
    // between it is an even chance: 4 gives 3 or 5.
    int b = a == 1 ? 2 : a == 10 ? 9 : (kibo::Random::value() <= 0.5f ? a - 1 : a + 1);
    next().showElements(1, b, difficulty, c);
    next().showElements(1, a, difficulty, colours.getRandom(false));

    // Read back from the frame and not taken from a, because showElements may show fewer elements
    // than it was asked for. The spoken number then still matches the picture.
    askedCount_ = asked.activeCount();
    askedElement_ = asked.elementWord();
    askedColour_ = asked.colourWord();
    double wait = 0;
    // A single balloon has one clip for the whole phrase, "1_", the element and the colour. Larger
    // counts are spoken as two clips in a row: for 4, the clip "4" and then the one named by
    // colour and element.
    if (askedCount_ == 1) {
        const std::string name = std::to_string(askedCount_) + "_" + askedElement_ + "_" + askedColour_;
        kibo::Console::log("asking for: " + name);
        if (auto clip = voice(name)) {
            clip->Play();
            wait = clip->Length();
        }
    } else {
        kibo::Console::log("asking for: " + std::to_string(askedCount_) + ", " + askedColour_ + "_" + askedElement_);
        if (auto clip = voice(std::to_string(askedCount_))) curSounds.Add(clip);
        if (auto clip = voice(askedColour_ + "_" + askedElement_)) curSounds.Add(clip);
        wait = playQuestionPlaylist();
    }
    invoke("click", wait);
}

// Speaks the clips in curSounds from the start and returns their total length, or 0 for an empty
// list. The last playlist is stopped first so that a replay does not talk over it. curSounds is
// left as it is, which lets soundReplay call this again for the same question.
double BooringPuzzleLevel::playQuestionPlaylist() {
    if (currentPlaylist) currentPlaylist->Stop();
    currentPlaylist.reset();
    if (curSounds.Count() == 0) return 0;
    currentPlaylist = sManager->createPlaylist(curSounds.getList());
    currentPlaylist->Play();
    return currentPlaylist->totalLength();
}

void BooringPuzzleLevel::frameClick(PuzzleFrame* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !canClick) return;
    if (target == askedFrame.get()) {
        // The range matches the size of the list, so each piece comes up once. An empty entry uses
        // up a turn without uncovering anything.
        if (!puzzlePieces.empty() && pieceRandom->randomRule->hasNumbersLeft()) {
            const auto& piece = puzzlePieces[static_cast<std::size_t>(pieceRandom->getRandom(false) - 1)];
            if (piece) piece->setActive(true);
        }
        // Looks at the objects themselves and not at the numbers left to draw, so empty entries do
        // not keep the level going.
        const bool piecesLeft = std::any_of(puzzlePieces.begin(), puzzlePieces.end(),
                                            [](const auto& p) { return p && !p->activeSelf(); });
        if (piecesLeft) {
            kibo::Console::log("good click");
            // Closed before the next question is set up, so that clicks made while it is being
            // spoken do not count.
            canClick = false;
            askQ();
            return;
        }
        kibo::Console::log("level complete");
        // Withdrawn before the level is reported done, so later clicks on the frames or the replay
        // button cannot finish it a second time.
        unsubscribeAll();
        if (donePuzzleFXClip) donePuzzleFXClip->Play();
        if (puzzleFrame) puzzleFrame->setActive(false);
        // Raised last, because the manager may switch this level off from within the handler.
        LevelDone.raise();
        return;
    }
    kibo::Console::log("bad click!");
    // A wrong frame counts once per question, however often it is clicked. With three frames a
    // question adds at most two bad clicks.
    if (std::any_of(badClicks.begin(), badClicks.end(), [target](const auto& f) { return f.get() == target; })) return;
    badClicks.emplace_back(target);
    if (badFXClip) badFXClip->Play();
    BadClick.raise();
}

// The components are held by their base type, so each is cast back before its id is used. A
// component that no longer exists gives null and is passed over.
void BooringPuzzleLevel::unsubscribeAll() {
    if (auto* events = dynamic_cast<MouseEventSystem*>(replayEvents_.get())) events->unsubscribe(replaySubscription_);
    replayEvents_.reset();
    for (auto& [component, id] : frameSubscriptions_)
        if (auto* events = dynamic_cast<PuzzleFrameMouseEvent*>(component.get())) events->unsubscribe(id);
    frameSubscriptions_.clear();
}

void BooringPuzzleLevel::soundReplay(kibo::SceneObject* /*target*/, MouseEventType type) {
    if (type != MouseEventType::CLICK || !canClick) return;
    kibo::Console::log("Level " + sceneObject().path());
    if (currentPlaying) currentPlaying->Stop();
    auto* script = kibo::SceneObject::find(BooringPuzzleLevelManager::OBJECT_NAME);
    auto* manager = script ? script->getComponent<BooringPuzzleLevelManager>() : nullptr;
    // The manager raises levelsShown to 1 before it opens the easy level and to 2 before the hard
    // one, so below 2 means easy. Without a manager the level's own difficulty decides.
    const bool easy = manager ? manager->levelsShown < 2 : difficulty == 0;
    std::shared_ptr<SoundClip> sound;
    if (easy) {
        sound = voice(std::to_string(askedCount_) + "_" + askedElement_);
    } else if (askedCount_ != 1) {
        playQuestionPlaylist();
        return;
    } else {
        sound = voice(std::to_string(askedCount_) + "_" + askedElement_ + "_" + askedColour_);
    }
    currentPlaying = sound ? sound->Play() : nullptr;
}

// Builds the names by the same patterns as askEasy and askHard, so a change to the names there
// must be made here too. The set drops names shared by several frames and returns the rest sorted.
std::vector<std::string> BooringPuzzleLevel::voiceClipNames() const {
    std::set<std::string> names;
    for (const auto& frame : frames) {
        if (!frame) continue;
        if (difficulty == 0) {
            if (frame->flowers.empty() || !frame->flowers[0]) continue;
            const std::string word = frame->flowers[0]->sceneObject().name();
            for (int n = 1; n <= 10; ++n) names.insert(std::to_string(n) + "_" + word);
            continue;
        }
        if (frame->baloons.empty() || !frame->baloons[0]) continue;
        const auto& balloon = *frame->baloons[0];
        const std::string word = balloon.sceneObject().name();
        // Variant 0 is left out because askHard draws colours from 1 to COLOURS. A variant name
        // without "_" counts as the colour word as a whole.
        for (std::size_t v = 1; v <= static_cast<std::size_t>(COLOURS) && v < balloon.children.size(); ++v) {
            if (!balloon.children[v]) continue;
            const std::string& variant = balloon.children[v]->name();
            const std::string colour = variant.substr(0, variant.find('_'));
            names.insert("1_" + word + "_" + colour);
            names.insert(colour + "_" + word);
        }
        // Starts at 2 because a count of one is spoken with the combined clip and not as a bare
        // number.
        for (int n = 2; n <= 10; ++n) names.insert(std::to_string(n));
    }
    return {names.begin(), names.end()};
}

void BooringPuzzleLevel::describeState(nlohmann::json& out) const {
    out["difficulty"] = difficulty;
    out["canClick"] = canClick;
    out["question"] = {{"count", askedCount_}, {"element", askedElement_}, {"colour", askedColour_}};
    int shown = 0;
    for (const auto& piece : puzzlePieces) shown += piece && piece->activeSelf() ? 1 : 0;
    out["piecesShown"] = shown;
    out["pieces"] = puzzlePieces.size();
    out["wrongFrames"] = badClicks.size();
}

void BooringPuzzleLevel::checkContent(std::vector<std::string>& problems) const {
    // Stricter than askQ, which accepts more than three frames but fills and asks only the first
    // three.
    if (frames.size() != FRAMES_NEEDED)
        problems.push_back("field \"frames\": has " + std::to_string(frames.size()) + " frames, the game needs exactly " +
                           std::to_string(FRAMES_NEEDED));
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (!frames[i]) problems.push_back("field \"frames\": frame " + std::to_string(i) + " is empty");
    if (puzzlePieces.empty()) problems.push_back("field \"puzzlePieces\": a level needs at least one piece");
    for (const auto& [field, ref] : {std::pair{"puzzleFrame", &puzzleFrame}, std::pair{"replayBtn", &replayBtn}})
        if (!*ref) problems.push_back(std::string("field \"") + field + "\": is not set");
    for (const auto& [field, clip] : {std::pair{"donePuzzleFX", &donePuzzleFX}, std::pair{"badFX", &badFX}})
        if (!*clip) problems.push_back(std::string("field \"") + field + "\": no clip");
    if (allS.size() > SOUND_SLOTS)
        problems.push_back("field \"allS\": has " + std::to_string(allS.size()) + " clips, at most " + std::to_string(SOUND_SLOTS) +
                           " are used");
    // Clips past the last slot are not registered by onStart, so a name found only there is
    // reported as absent.
    std::set<std::string> present;
    for (std::size_t i = 0; i < allS.size() && i < SOUND_SLOTS; ++i)
        if (allS[i]) present.insert(allS[i]->name());
    for (const auto& name : voiceClipNames())
        if (!present.count(name))
            problems.push_back("field \"allS\": the voice clip \"" + name + "\" that a question asks for is not among the level's clips");
}
