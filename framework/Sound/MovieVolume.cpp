/*
 * Holds one volume for the whole process, full at first, clamped when set.
 */
#include "framework/Sound/MovieVolume.h"

#include <algorithm>

namespace KiboUtils::Sound {

namespace {
float stored = 1.0f;
}

float MovieVolume::get() { return stored; }

void MovieVolume::set(float volume) { stored = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace KiboUtils::Sound
