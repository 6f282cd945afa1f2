/*
 * Checks each frame that a renderer uses the configured sorting layer and corrects it if not. Both
 * components share one helper and differ only in the renderer type they look up.
 */
#include "framework/Visual/RendererLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

using namespace kibo;

namespace KiboUtils::Visual {
namespace {

// Writes only on a difference, so an unchanged layer costs just a comparison. An empty layer name
// or a missing renderer leaves everything alone.
template <class R>
void fix(const Component& self, const std::string& layer) {
    if (layer.empty()) return;
    if (R* r = self.getComponent<R>(); r && r->sortingLayerName() != layer) r->setSortingLayerName(layer);
}

}  // namespace

KIBO_REGISTER_COMPONENT(RendererLayer, "RendererLayer")
void RendererLayer::describe(TypeBuilder<RendererLayer>& t) { t.field("sortingLayer", &RendererLayer::sortingLayer); }
void RendererLayer::update() { fix<Renderer>(*this, sortingLayer); }

KIBO_REGISTER_COMPONENT(LineRendererLayer, "LineRendererLayer")
void LineRendererLayer::describe(TypeBuilder<LineRendererLayer>& t) { t.field("sortingLayer", &LineRendererLayer::sortingLayer); }
void LineRendererLayer::update() { fix<LineRenderer>(*this, sortingLayer); }

}  // namespace KiboUtils::Visual
