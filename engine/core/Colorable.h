#pragma once
// Something with a colour that tweens and effects may change: sprites, texts, interface images.

#include "engine/core/Math.h"

namespace kibo {

class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

}  // namespace kibo
