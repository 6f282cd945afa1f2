/*
 * Lays out the elements under a canvas, maps their rectangles to the screen and draws their
 * graphics. Layout runs from the canvas's own rectangle downward, each child's rectangle coming
 * from its parent's, and the result is then converted to screen coordinates. Drawing and rectangle
 * lookups share these steps, so they agree as long as they use the same camera and render mode.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(Canvas, "Canvas")
void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.base<Renderer>()
        .field("renderMode", &Canvas::renderMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("worldCamera", &Canvas::worldCamera);
}

// During draw the painter's camera wins; otherwise the canvas's own camera is used, then the main
// one.
const Camera* Canvas::camera() const {
    if (drawingCamera_) return drawingCamera_;
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

Rect Canvas::area() const {
    Vec2 screen = Camera::screenSize();
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (const Camera* c = camera()) return c->pixelRect();
    return {0, 0, screen.x, screen.y};
}

float Canvas::pixelsPerUnit() const {
    if (renderMode == RenderMode::WorldSpace) {
        const Camera* c = camera();
        return (c ? c->pixelsPerUnit() : 1.0f) * std::fabs(transform().lossyScale().x);
    }
    Rect a = area();
    float rx = referenceResolution.x > 0 ? referenceResolution.x : 1920, ry = referenceResolution.y > 0 ? referenceResolution.y : 1080;
    // The smaller ratio lets the whole reference size fit: a 960 by 1080 area against 1920 by 1080
    // gives 0.5, not 1. The lower limit keeps canvasRect from dividing by zero when the area is
    // empty.
    return std::max(1e-4f, std::min(a.width / rx, a.height / ry));
}

// In world space the pivot sits at the origin: 100 by 100 with pivot 0.5 starts at -50, -50. In
// the screen modes the area is divided by the scale, so 960 pixels at 0.5 are 1920 units.
Rect Canvas::canvasRect() const {
    if (renderMode == RenderMode::WorldSpace) {
        const auto* rt = getComponent<RectTransform>();
        Vec2 size = rt ? rt->sizeDelta : Vec2{100, 100};
        Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    Rect a = area();
    float s = pixelsPerUnit();
    return {0, 0, a.width / s, a.height / s};
}

// A world canvas without a camera gives back world coordinates unchanged.
Vec2 Canvas::toScreen(Vec2 p) const {
    if (renderMode == RenderMode::WorldSpace) {
        Vec3 world = transform().transformPoint({p.x, p.y, 0});
        const Camera* c = camera();
        return c ? c->worldToScreenPoint(world).xy() : world.xy();
    }
    Rect a = area();
    float s = pixelsPerUnit();
    return {a.x + p.x * s, a.y + p.y * s};
}

// The two corners are sorted so that the size stays positive when the mapping flips an axis.
Rect Canvas::toScreen(Rect r) const {
    Vec2 lo = toScreen(Vec2{r.x, r.y}), hi = toScreen(Vec2{r.x + r.width, r.y + r.height});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

namespace {

// A child without a RectTransform keeps its parent's size and is shifted by its local position.
Rect childRect(const SceneObject& child, Rect parent) {
    if (const auto* rt = child.getComponent<RectTransform>()) return rt->rectIn(parent);
    Vec3 p = child.transform().localPosition();
    return {parent.x + p.x, parent.y + p.y, parent.width, parent.height};
}

}  // namespace

// Climbs from the element to this canvas, then applies the collected steps from the outermost
// inward. An element that is not under this canvas gives no rectangle.
std::optional<Rect> Canvas::rectOf(const SceneObject& element) const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &element; o; o = o->parent()) {
        if (o == &sceneObject()) {
            Rect r = canvasRect();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) r = childRect(**it, r);
            return r;
        }
        chain.push_back(o);
    }
    return std::nullopt;
}

std::optional<Rect> Canvas::screenRectOf(const SceneObject& element) const {
    auto r = rectOf(element);
    if (!r) return std::nullopt;
    return toScreen(*r);
}

// Parents are listed before their children, and draw follows this order. An inactive child is
// skipped with everything below it, while a disabled graphic is skipped alone.
void Canvas::collect(const SceneObject& object, Rect rect, std::vector<Placed>& out) const {
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        if (child->getComponent<Canvas>()) continue;  // a canvas of its own draws itself
        Rect r = childRect(*child, rect);
        for (Graphic* g : child->getComponents<Graphic>())
            if (g->enabled()) out.push_back({g, toScreen(r)});
        collect(*child, r, out);
    }
}

std::vector<Canvas::Placed> Canvas::graphics() const {
    std::vector<Placed> out;
    if (!isActiveAndEnabled()) return out;
    Rect root = canvasRect();
    for (Graphic* g : sceneObject().getComponents<Graphic>())
        if (g->enabled()) out.push_back({g, toScreen(root)});
    collect(sceneObject(), root, out);
    return out;
}

void Canvas::draw(Painter& painter) {
    drawingCamera_ = renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : painter.camera();
    if (renderMode != RenderMode::ScreenSpaceOverlay && !drawingCamera_) return;
    float ppu = pixelsPerUnit();
    for (const Placed& p : graphics()) p.graphic->drawIn(painter, p.screenRect, ppu);
    // Cleared so that later calls outside drawing choose their camera in the usual way.
    drawingCamera_ = nullptr;
}

Canvas* Canvas::of(const SceneObject& element) { return element.getComponentInParent<Canvas>(); }

// Both groups are sorted in drawing order and then read backwards, since what is drawn last is in
// front. The overlay group goes ahead of the world group.
std::vector<Canvas*> Canvas::frontToBack() {
    std::vector<Canvas*> world, overlay;
    for (Renderer* r : Renderer::all())
        if (auto* c = dynamic_cast<Canvas*>(r); c && c->isActiveAndEnabled()) (c->drawnInWorld() ? world : overlay).push_back(c);
    auto before = [](Canvas* a, Canvas* b) { return Renderer::drawsBefore(*a, *b); };
    std::sort(world.begin(), world.end(), before);
    std::sort(overlay.begin(), overlay.end(), before);
    std::vector<Canvas*> out(overlay.rbegin(), overlay.rend());
    out.insert(out.end(), world.rbegin(), world.rend());
    return out;
}

}  // namespace kibo
