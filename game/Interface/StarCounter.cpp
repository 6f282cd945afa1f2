/*
 * Turns a count of wrong clicks into 0 to 3 stars and plays that result as a timed show.
 * setAnswers leaves its verdict in a static, so it outlives the scene that reported it, and it has
 * to run before the results scene starts. onStart reads the count once, sets star tweens, sounds
 * and voice on one timeline in steps of STAR_INTERVAL, and starts loadDelayed to leave when the
 * timeline is over.
 */
#include "game/Interface/StarCounter.h"

#include <cmath>
#include <charconv>
#include <string>

#include "engine/platform/Console.h"
#include "engine/tween/Tweens.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Sound/SoundManager.h"

using KiboUtils::Sound::SoundManager;

KIBO_REGISTER_COMPONENT(StarCounter, "StarCounter")

void StarCounter::describe(kibo::TypeBuilder<StarCounter>& t) {
    t.field("stars", &StarCounter::stars)
        .field("starSound", &StarCounter::starSound)
        .field("starTextSound", &StarCounter::starTextSound);
}

void StarCounter::setAnswers(int total, int wrong) {
    // With 20 possibilities and 6 wrong this is 100 - 600 / 20 = 70, so two stars. More wrong
    // clicks than possibilities give a negative value and no star.
    float percent = 100.0f - static_cast<float>(wrong) * 100.0f / static_cast<float>(total);
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;  // the shortest text that reads back
    kibo::Console::log("Had " + std::to_string(total) + " possibilities to go wrong, went wrong: " + std::to_string(wrong) +
                       " times, witch means " + std::string(digits, end) + "% was correct!");
    // Zero wrong out of zero gives NaN, which would fail each comparison below and end as three
    // stars; the earlier count stays instead.
    if (std::isnan(percent)) return;
    if (percent < 25.0f)
        starCount = 0;
    else if (percent < 50.0f)
        starCount = 1;
    else if (percent < 75.0f)
        starCount = 2;
    else
        starCount = 3;
}

void StarCounter::onStart() {
    auto manager = SoundManager::getInstance();
    if (starSound) starClip = manager->addSound(starSound, SoundManager::BACKGROUND);
    starTextClips.clear();
    // A missing clip still takes its slot, so the index stays equal to the number of stars.
    for (const auto& clip : starTextSound) starTextClips.push_back(clip ? manager->addSound(clip, SoundManager::VOICE) : nullptr);
    if (stars.size() < 3 || starTextClips.size() < 4)
        kibo::Console::error("StarCounter on \"" + sceneObject().path() + "\" needs 3 stars and 4 verdicts, has " +
                             std::to_string(stars.size()) + " and " + std::to_string(starTextClips.size()) + ".");

    zeroScale = {0, 0, 1};
    for (const auto& star : stars)
        if (star) star->transform().setLocalScale(zeroScale);

    // A count outside the verdict list leaves verdict null, and the show runs without a voice.
    const int count = starCount;
    auto verdict = count >= 0 && count < static_cast<int>(starTextClips.size()) ? starTextClips[static_cast<std::size_t>(count)]
                                                                                  : nullptr;
    float wait = 0;
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            // A star starts growing when the one before it is done: at 0, 0.5 and 1 second.
            const float delay = static_cast<float>(i) * STAR_INTERVAL;
            if (i < static_cast<int>(stars.size()) && stars[static_cast<std::size_t>(i)])
                kibo::Tweens::scale(stars[static_cast<std::size_t>(i)]->transform(), kibo::Vec3{1, 1, 1}, STAR_INTERVAL)
                    ->setDelay(delay)
                    .setEase(kibo::Ease::Linear);
            if (starClip) startRoutine(manager->PlayWithDelay(starClip, delay));
        }
        // Three stars put the verdict at 1.5 seconds; a 2-second clip makes wait 3.5 and the
        // return comes at 5.
        const float verdictDelay = static_cast<float>(count) * STAR_INTERVAL;
        if (verdict) startRoutine(manager->PlayWithDelay(verdict, verdictDelay));
        wait = verdictDelay + (verdict ? static_cast<float>(verdict->Length()) : 0.0f);
    } else {
        if (verdict) verdict->Play();
        // A fixed wait, whatever the length of the verdict.
        wait = 3.0f;
    }
    leaveDelay_ = wait + EXTRA_WAIT;
    startRoutine(loadDelayed(wait));
}

kibo::Routine StarCounter::loadDelayed(float wait) {
    // Adds EXTRA_WAIT itself, so the caller passes the time without it.
    co_await kibo::WaitForSeconds{wait + EXTRA_WAIT};
    KiboUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("Interface_Capitol");
}
