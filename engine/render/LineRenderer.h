#pragma once
// A polyline of world (or local) points with a width and a colour blending from start to end.

#include <vector>

#include "engine/core/Colorable.h"
#include "engine/render/Renderer.h"

namespace kibo {

class LineRenderer : public Renderer, public Colorable {
    KIBO_COMPONENT(LineRenderer)
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Points are world positions; otherwise local to the object's transform.
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count);
    // Ignored for an index out of range.
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }

    Color color() const override { return startColor; }
    void setColor(Color c) override { startColor = endColor = c; }

    std::optional<Rect> worldBounds() const override;
    void draw(Painter& painter) override;

private:
    std::vector<Vec3> worldPoints() const;
};

}  // namespace kibo
