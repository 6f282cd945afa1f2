#pragma once
// Hosts the completion waits of the sounds and playlists that play on its scene object. Destroying
// it drops the sound manager, so that the next scene starts with a new one.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Sound {

class SoundManagerEventProccessor : public kibo::Component {
    KIBO_COMPONENT(SoundManagerEventProccessor)
public:
    // The object's processor, added when missing.
    static SoundManagerEventProccessor* on(kibo::SceneObject& target);

protected:
    void onDestroy() override;
};

}  // namespace KiboUtils::Sound
