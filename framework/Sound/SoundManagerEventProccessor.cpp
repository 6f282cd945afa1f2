/*
 * Gives a scene object one processor however often on() is called for it, and resets the shared
 * sound manager when a processor is destroyed, whichever object carried it.
 */
#include "framework/Sound/SoundManagerEventProccessor.h"

#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Sound {

KIBO_REGISTER_COMPONENT(SoundManagerEventProccessor, "SoundManagerEventProccessor")

void SoundManagerEventProccessor::describe(kibo::TypeBuilder<SoundManagerEventProccessor>&) {}

SoundManagerEventProccessor* SoundManagerEventProccessor::on(kibo::SceneObject& target) {
    if (auto* existing = target.getComponent<SoundManagerEventProccessor>()) return existing;
    return target.addComponent<SoundManagerEventProccessor>();
}

void SoundManagerEventProccessor::onDestroy() { SoundManager::reset(); }

}  // namespace KiboUtils::Sound
