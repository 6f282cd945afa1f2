/*
 * Builds a small canvas with the app version in one corner, above the rest of the interface.
 * ShowAppVersion() creates the canvas object, then a text object under it, and takes the corner
 * from the product configuration, or top right when there is none. It does not look for an earlier
 * label, so each call adds another canvas.
 */
#include "framework/Interface/UI/VersionDisplayUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Interface/ProductConfig.h"
#include "framework/Visual/KIBOCam.h"

namespace KiboUtils::Interface::UI {

namespace {

struct Corner {
    kibo::Vec2 anchor;
    kibo::TextAlignment alignment;
};

// Anchors run from 0 to 1, with x to the right and y upwards: BottomRight becomes {1, 0}. TopRight
// leaves the switch and shares the final return with values outside the enum.
Corner cornerOf(VersionDisplayAlignment alignment) {
    switch (alignment) {
        case VersionDisplayAlignment::TopLeft: return {{0, 1}, kibo::TextAlignment::TopLeft};
        case VersionDisplayAlignment::BottomLeft: return {{0, 0}, kibo::TextAlignment::BottomLeft};
        case VersionDisplayAlignment::BottomRight: return {{1, 0}, kibo::TextAlignment::BottomRight};
        case VersionDisplayAlignment::TopRight: break;
    }
    return {{1, 1}, kibo::TextAlignment::TopRight};
}

}  // namespace

void VersionDisplayUtility::ShowAppVersion() {
    kibo::Ref<kibo::SceneObject> canvasObject = kibo::SceneObject::create("VersionCanvas");
    auto* canvas = canvasObject->addComponent<kibo::Canvas>();
    // Without a camera object or an attached camera the canvas keeps its default render mode.
    if (Visual::KIBOCam* cam = Visual::KIBOCam::Instance(); cam && cam->attachedCamera) {
        canvas->renderMode = kibo::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam->attachedCamera;
    }
    // The last sorting layer and a high order within it put the label above canvases in lower
    // positions.
    canvas->setSortingLayerName(kibo::SortingLayers::last());
    canvas->setSortingOrder(9999);

    kibo::Ref<kibo::SceneObject> textObject = kibo::SceneObject::create("VersionText", canvasObject.get());
    auto* rect = textObject->addComponent<kibo::RectTransform>();
    auto font = kibo::Font::load("Fonts & Materials/LiberationSans SDF");
    // The text component is added only after this check, so without the font no label appears.
    if (!font) {
        kibo::Console::error("Font asset not found!");
        return;
    }
    auto* text = textObject->addComponent<kibo::Text>();
    text->font = font;
    text->fontSize = 20;
    text->outlineWidth = 0.24f;
    // The label must not catch clicks meant for controls beneath it.
    text->raycastTarget = false;
    text->text = "v" + kibo::Platform::get().appVersion();
    VersionDisplayAlignment alignment = VersionDisplayAlignment::TopRight;
    if (ProductConfig* config = ProductConfig::getInstance()) alignment = config->versionDisplayAlignment;
    Corner corner = cornerOf(alignment);
    // Anchor and pivot share the same point, so at offset {0, 0} the 300 by 40 box lies inside its
    // corner, and the matching alignment pushes the text to that edge.
    rect->anchorMin = rect->anchorMax = rect->pivot = corner.anchor;
    rect->sizeDelta = {300, 40};
    rect->setAnchoredPosition({0, 0});
    text->alignment = corner.alignment;
}

}  // namespace KiboUtils::Interface::UI
