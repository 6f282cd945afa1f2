/*
 * Copies the size in use from the object's Text into FontSize on each update; without a Text the
 * last value stays.
 */
#include "framework/Visual/ActualFontSize.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

using namespace kibo;

namespace KiboUtils::Visual {

KIBO_REGISTER_COMPONENT(ActualFontSize, "ActualFontSize")
void ActualFontSize::describe(TypeBuilder<ActualFontSize>&) {}

void ActualFontSize::update() {
    if (Text* text = getComponent<Text>()) FontSize = static_cast<float>(text->fontSizeUsed());
}

}  // namespace KiboUtils::Visual
