/*
 * Turns a list of points into a strip of coloured quads, one per segment, and hands them to the
 * painter as triangles. worldPoints does the shared preparation, applying the transform and
 * closing the loop, so drawing and bounds work from the same points. Width and colour are blended
 * along the line by point index.
 */
#include "engine/render/LineRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Painter.h"

namespace kibo {

KIBO_REGISTER_COMPONENT(LineRenderer, "LineRenderer")
void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.base<Renderer>()
        .field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}

// A negative count empties the line.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

std::vector<Vec3> LineRenderer::worldPoints() const {
    std::vector<Vec3> out;
    out.reserve(positions.size() + 1);
    for (const Vec3& p : positions) out.push_back(useWorldSpace ? p : transform().transformPoint(p));
    // Closing needs at least three points; with two it would only retrace the one segment. The
    // extra slot reserved above is for this point.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

std::optional<Rect> LineRenderer::worldBounds() const {
    std::vector<Vec3> points = worldPoints();
    if (points.empty()) return std::nullopt;
    // Half the larger width is added on each side. Points (0, 0) and (4, 0) with width 0.2 give x
    // = -0.1, y = -0.1, width 4.2 and height 0.2.
    float half = std::max(startWidth, endWidth) / 2;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Vec3& p : points) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    return Rect{minX - half, minY - half, maxX - minX + 2 * half, maxY - minY + 2 * half};
}

void LineRenderer::draw(Painter& painter) {
    std::vector<Vec3> points = worldPoints();
    if (points.size() < 2) return;
    float ppu = painter.pixelsPerUnit();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve((points.size() - 1) * 6);
    auto sdlColor = [](Color c) { return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; };
    const float segments = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The blend advances equally per segment whatever its length: with four points the middle
        // segment runs from 1/3 to 2/3.
        float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        SDL_FPoint a = painter.toTarget(points[i]), b = painter.toTarget(points[i + 1]);
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Coinciding points have no direction and would divide by zero. Their share of the blend
        // is still used up, so the other segments keep their widths and colours.
        if (len <= 0) continue;
        // The unit normal in target pixels: a segment going (10, 0) gets (0, 1).
        float nx = -dy / len, ny = dx / len;
        // Half the width, in pixels. Widths 0.1 and 0.3 at t = 0.5 with 100 pixels per unit give
        // 0.2 * 100 / 2 = 10.
        float w0 = (startWidth + (endWidth - startWidth) * t0) * ppu / 2;
        float w1 = (startWidth + (endWidth - startWidth) * t1) * ppu / 2;
        SDL_Color c0 = sdlColor(Color::lerp(startColor, endColor, t0)), c1 = sdlColor(Color::lerp(startColor, endColor, t1));
        SDL_Vertex q[4] = {{{a.x + nx * w0, a.y + ny * w0}, c0, {0, 0}},
                           {{a.x - nx * w0, a.y - ny * w0}, c0, {0, 0}},
                           {{b.x + nx * w1, b.y + ny * w1}, c1, {0, 0}},
                           {{b.x - nx * w1, b.y - ny * w1}, c1, {0, 0}}};
        // Two triangles sharing the edge between corners 1 and 2 cover the quad.
        for (int k : {0, 1, 2, 1, 3, 2}) vertices.push_back(q[k]);
    }
    // The vertices are already in target pixels. If every segment was skipped the count is 0, and
    // drawGeometry draws nothing.
    painter.drawGeometry(vertices.data(), static_cast<int>(vertices.size()));
}

}  // namespace kibo
