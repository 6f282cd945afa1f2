/*
 * Computes the position afresh from the start position and the game time on each update, so no
 * error builds up from frame to frame.
 */
#include "framework/Visual/BackgroundRepeater.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(BackgroundRepeater, "BackgroundRepeater")
void BackgroundRepeater::describe(TypeBuilder<BackgroundRepeater>& t) {
    t.field("scrollSpeed", &BackgroundRepeater::scrollSpeed).field("tileSizeZ", &BackgroundRepeater::tileSizeZ);
}

void BackgroundRepeater::onStart() { startPosition = transform().position(); }

void BackgroundRepeater::update() {
    float r = 0;
    if (tileSizeZ > 0) {
        float travelled = static_cast<float>(Time::time()) * scrollSpeed;
        // The remainder after whole tiles: 25 units with a tile of 10 give 25 - 2 * 10 = 5. The
        // clamp catches rounding at the edges.
        r = std::clamp(travelled - std::floor(travelled / tileSizeZ) * tileSizeZ, 0.0f, tileSizeZ);
    }
    transform().setPosition(startPosition + Vec3{-1, 0, 0} * r);
}

}  // namespace KiboUtils::Visual
