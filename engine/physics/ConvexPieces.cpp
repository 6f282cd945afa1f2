/*
 * Cleans a polygon of repeated points, turns it counter-clockwise and returns it whole when it is
 * convex and small enough. Otherwise ears are cut off one by one, which gives triangles. The
 * convexity and ear tests read the sign of a cross product, so the turn to counter-clockwise has
 * to come first.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace kibo {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool isConvex(const std::vector<Vec2>& p) {
    // Collinear points give 0 and pass, so a square with an extra point on an edge still counts as
    // convex.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise polygon.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (cross(a, b, c) <= 1e-9f) continue;
            bool empty = true;
            for (std::size_t j = 0; j < p.size() && empty; ++j) {
                const Vec2& q = p[j];
                // Points equal to a corner would count as inside, since the test includes the
                // edges.
                if (q == a || q == b || q == c) continue;
                if (insideTriangle(q, a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // An L of six points loses three ears here and ends as four triangles.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate input: keep what was found
    }
    if (p.size() == 3 && cross(p[0], p[1], p[2]) > 1e-9f) out.push_back(p);
    return out;
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& polygon, std::size_t maxVertices) {
    std::vector<Vec2> p;
    for (const Vec2& v : polygon)
        if (p.empty() || !(v == p.back())) p.push_back(v);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    // Fewer than three points, or almost no area, yields no pieces.
    if (p.size() < 3 || std::abs(signedArea(p)) < 1e-9f) return {};
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= maxVertices && isConvex(p)) return {p};
    return triangulate(std::move(p));
}

}  // namespace kibo
