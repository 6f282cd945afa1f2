/*
 * Lists the fields shared by graphics and finds their canvas; stateTint_ is left out, being set by
 * selectables.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace kibo {

void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget);
}

Canvas* Graphic::canvas() const { return sceneObject().getComponentInParent<Canvas>(); }

}  // namespace kibo
