/*
 * Cuts a quad against the four sides of a rectangle in turn, each pass taking the polygon the last
 * one left, then splits the result into quads again. A quad that already lies inside skips all
 * this and is passed on unchanged. Position, texture coordinates and colour are blended linearly
 * where an edge is cut.
 */
#include "platform/ui/QuadClipper.h"

namespace engine::ui {

namespace {

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.x, b.x), l(a.y, b.y), l(a.z, b.z), l(a.u, b.u), l(a.v, b.v),
            l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

// One Sutherland-Hodgman step against "coord(v) * sign >= limit * sign".
template <class Coord>
std::vector<Vertex> ClipEdge(const std::vector<Vertex>& in, Coord coord, float limit, bool keepAbove) {
    std::vector<Vertex> out;
    if (in.empty()) return out;
    // A vertex exactly on the limit counts as inside.
    auto inside = [&](const Vertex& v) { return keepAbove ? coord(v) >= limit : coord(v) <= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& cur = in[i];
        // For i = 0 this wraps round to the last vertex, so the closing edge is cut too.
        const Vertex& prev = in[(i + in.size() - 1) % in.size()];
        const bool ci = inside(cur), pi = inside(prev);
        if (ci != pi) {
            const float d = coord(cur) - coord(prev);
            // An edge from x = 0 to x = 10 with limit 4 gives t = 4 / 10 = 0.4.
            const float t = d != 0 ? (limit - coord(prev)) / d : 0.f;
            // The crossing goes in before cur, which keeps the vertices in their order around the
            // outline.
            out.push_back(Lerp(prev, cur, t));
        }
        if (ci) out.push_back(cur);
    }
    return out;
}

}  // namespace

void QuadClipper::Clip(const RenderQuad& quad, const Rect& clip, std::vector<RenderQuad>& out) {
    bool allInside = true;
    for (const Vertex& v : quad.corners)
        allInside =
            allInside && v.x >= clip.x && v.x <= clip.x + clip.width && v.y >= clip.y && v.y <= clip.y + clip.height;
    if (allInside) {
        out.push_back(quad);
        return;
    }
    std::vector<Vertex> poly(quad.corners, quad.corners + 4);
    auto x = [](const Vertex& v) { return v.x; };
    auto y = [](const Vertex& v) { return v.y; };
    // Each pass adds at most one corner to a convex polygon, so four corners can become eight at
    // most.
    poly = ClipEdge(poly, x, clip.x, true);
    poly = ClipEdge(poly, x, clip.x + clip.width, false);
    poly = ClipEdge(poly, y, clip.y, true);
    poly = ClipEdge(poly, y, clip.y + clip.height, false);
    if (poly.size() < 3) return;
    // A fan from the first corner, two triangles per quad.
    for (size_t i = 1; i + 1 < poly.size(); i += 2) {
        RenderQuad q;
        q.texture = quad.texture;
        q.corners[0] = poly[0];
        q.corners[1] = poly[i];
        q.corners[2] = poly[i + 1];
        // An odd corner count ends on a triangle with its last corner repeated: five corners give
        // 0,1,2,3 and then 0,3,4,4.
        q.corners[3] = i + 2 < poly.size() ? poly[i + 2] : poly[i + 1];
        out.push_back(q);
    }
}

}  // namespace engine::ui
