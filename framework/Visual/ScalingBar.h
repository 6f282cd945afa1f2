/*
 * Declares the bar's state: the requested percentage, the one last applied, and the full-size
 * scale per axis that onCreate() records before update() reads it.
 */
#pragma once
// A progress bar that scales its object along one axis by a percentage.

#include <limits>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Visual {

enum class ScaleOn { X = 0, Y = 1 };

class ScalingBar : public kibo::Component {
    KIBO_COMPONENT(ScalingBar)
public:
    float _precentage = 0;
    ScaleOn scaleType = ScaleOn::Y;
    std::map<ScaleOn, float> originalScale;
    // No valid percentage equals minus infinity, so the first update() applies the scale even for
    // 0.
    float oldPrecentage = -std::numeric_limits<float>::infinity();

    float precentage() const { return _precentage; }
    // Clamped to [0, 100].
    void setPrecentage(float value);
    static float calculatePrecentage(long current, long total);
    static float calculatePrecentage(float current, float total);

protected:
    void onCreate() override;
    void update() override;
};

}  // namespace KiboUtils::Visual

// Stands outside KiboUtils::Visual because a specialization must be declared in a namespace that
// encloses its template.
template <>
struct kibo::EnumNames<KiboUtils::Visual::ScaleOn> {
    static constexpr std::pair<KiboUtils::Visual::ScaleOn, const char*> names[] = {{KiboUtils::Visual::ScaleOn::X, "X"},
                                                                                  {KiboUtils::Visual::ScaleOn::Y, "Y"}};
};
