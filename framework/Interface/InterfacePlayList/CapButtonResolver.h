#pragma once
// Turns the children of its object named 1, 2, 3 ... into the chapter interface's figures (lesson 1,
// game 1, lesson 2, game 2 ...), then removes itself.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Interface::InterfacePlayList {

class CapButtonResolver : public kibo::Component {
    KIBO_COMPONENT(CapButtonResolver)
protected:
    void onCreate() override;
};

}  // namespace KiboUtils::Interface::InterfacePlayList
