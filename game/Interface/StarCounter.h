#pragma once
// The star verdict of the last chapter game, and the results scene that shows it: the stars grow in
// one by one with a sound, a voice says the verdict, then the chapter interface opens again.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Sound/SoundClip.h"

class StarCounter : public kibo::Component {
    KIBO_COMPONENT(StarCounter)
public:
    static constexpr float STAR_INTERVAL = 0.5f;
    static constexpr float EXTRA_WAIT = 1.5f;

    // 0 to 3; 3 until the first game reports its answers.
    static inline int starCount = 3;
    // Sets starCount from how many wrong clicks a game allowed for and how many were made.
    static void setAnswers(int total, int wrong);

    std::vector<kibo::Ref<kibo::SceneObject>> stars;
    std::shared_ptr<kibo::AudioClip> starSound;
    // Entry n is spoken for n stars.
    std::vector<std::shared_ptr<kibo::AudioClip>> starTextSound;

    std::shared_ptr<KiboUtils::Sound::SoundClip> starClip;
    std::vector<std::shared_ptr<KiboUtils::Sound::SoundClip>> starTextClips;
    kibo::Vec3 zeroScale{0, 0, 1};

    // Seconds from the start of the scene until the return is asked for (known once started).
    float leaveDelay() const { return leaveDelay_; }

protected:
    void onStart() override;

private:
    kibo::Routine loadDelayed(float wait);
    float leaveDelay_ = 0;
};
