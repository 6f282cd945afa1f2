#pragma once
// The game tutorial of the chosen chapter: its picture and spoken instruction; a tap anywhere starts
// the chapter's first game.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Sound {
class SoundClip;
}

class Tutorials : public kibo::Component {
    KIBO_COMPONENT(Tutorials)
public:
    // One spoken instruction and one picture per chapter, in chapter order.
    std::vector<std::shared_ptr<kibo::AudioClip>> cerinte;
    std::vector<kibo::Ref<kibo::SceneObject>> images;
    std::vector<std::shared_ptr<KiboUtils::Sound::SoundClip>> cerinteClips;
    bool canClick = true;

protected:
    void onStart() override;
    void update() override;
};
