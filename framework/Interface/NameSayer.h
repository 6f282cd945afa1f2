#pragma once
// Says the name of its object while the pointer is over it: the voice clip of the same name.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandler.h"

namespace KiboUtils::Sound {
class AudibleSound;
class SoundManager;
}  // namespace KiboUtils::Sound

namespace KiboUtils::Interface {

class NameSayer : public kibo::Component, public kibo::PointerHandler {
    KIBO_COMPONENT(NameSayer)
public:
    void mouseEnter(const kibo::PointerEventData& eventData);
    void mouseExit(const kibo::PointerEventData& eventData);

    bool handlesPress() const override { return false; }
    void onPointerEnter(const kibo::PointerEventData& e) override { mouseEnter(e); }
    void onPointerExit(const kibo::PointerEventData& e) override { mouseExit(e); }

    std::shared_ptr<Sound::AudibleSound> playingSound;
    std::shared_ptr<Sound::SoundManager> sManager;

protected:
    void onStart() override;
};

}  // namespace KiboUtils::Interface
