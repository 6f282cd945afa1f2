#pragma once
// Splits a simple polygon (either winding, convex or not) into convex pieces of at most `maxVertices`
// points, counter-clockwise, for a physics engine that only takes small convex polygons.

#include <vector>

#include "engine/core/Math.h"

namespace kibo {

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& polygon, std::size_t maxVertices);

}  // namespace kibo
