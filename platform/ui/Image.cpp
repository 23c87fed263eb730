/*
 * Builds the quads of an image, whole or partly filled. PopulateMesh finds the sprite's texture
 * region, then passes the filled part to AddQuad for straight fills or to AddSector for radial
 * ones. Both get texture coordinates from MakeVertex, which derives them from position, so a
 * partial fill reveals part of the picture instead of squeezing all of it in.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kPi = 3.14159265358979f;

// A rectangle and the texture region stretched over it; points map linearly from one to the other.
struct Area {
    Rect pos;  // local units
    Rect uv;
};

Vertex MakeVertex(const Area& a, Vector2 p, Color c) {
    // A point a quarter of the way across gets a quarter of the texture region. A side of zero
    // length maps to the region's start instead of dividing by zero.
    const float tx = a.pos.width != 0 ? (p.x - a.pos.x) / a.pos.width : 0.f;
    const float ty = a.pos.height != 0 ? (p.y - a.pos.y) / a.pos.height : 0.f;
    return {p.x, p.y, 0, a.uv.x + tx * a.uv.width, a.uv.y + ty * a.uv.height, c.r, c.g, c.b, c.a};
}

void AddQuad(std::vector<RenderQuad>& out, const Area& a, const Rect& r, Color c, const Texture* tex) {
    if (r.width <= 0 || r.height <= 0) return;
    RenderQuad q;
    q.texture = tex;
    const Vector2 p[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) q.corners[i] = MakeVertex(a, p[i], c);
    out.push_back(q);
}

// Where a ray from `c` (inside or on the rectangle) leaves it.
Vector2 RayExit(const Rect& r, Vector2 c, float angleDeg) {
    const float rad = angleDeg * kPi / 180.f;
    Vector2 d{std::cos(rad), std::sin(rad)};
    // In floats the cosine of 90 degrees is a tiny negative number. From a centre on the left edge
    // that would count as leaving through that edge at distance 0, and the ray would never reach
    // the top.
    if (std::fabs(d.x) < 1e-5f) d.x = 0;
    if (std::fabs(d.y) < 1e-5f) d.y = 0;
    // The nearest side ahead is the exit: from the centre of a unit square at 0 degrees, t is 0.5
    // and the point is (1, 0.5).
    float t = 1e30f;
    if (d.x > 0) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < 0) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 0) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < 0) t = std::min(t, (r.y - c.y) / d.y);
    if (t >= 1e29f) t = 0;
    return c + d * std::max(t, 0.f);
}

// The part of the rectangle swept from `start` by `sweep` degrees (negative: clockwise)
// around `c`, as a fan of triangles (each a quad with its last corner repeated). Angles
// are taken in the rectangle's normalised 0..1 space, so 45 degrees from the centre meets
// a corner whatever the aspect, as a progress ring expects.
void AddSector(std::vector<RenderQuad>& out, const Area& area, Vector2 cNorm, float start, float sweep, Color col,
               const Texture* tex) {
    if (std::fabs(sweep) < 1e-4f || area.pos.width <= 0 || area.pos.height <= 0) return;
    // The fan is built in a unit square with the real texture region; only the positions are
    // scaled at the end.
    const Area a{{0, 0, 1, 1}, area.uv};
    const Vector2 c = cNorm;
    const size_t first = out.size();
    struct P {
        float along;
        Vector2 p;
    };
    // Outline points keyed by degrees travelled from `start`: the two ends of the sweep and the
    // rectangle corners between them. Without those corners the triangles would cut straight
    // across them.
    std::vector<P> pts;
    pts.push_back({0.f, RayExit(a.pos, c, start)});
    pts.push_back({std::fabs(sweep), RayExit(a.pos, c, start + sweep)});
    const Rect& r = a.pos;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (Vector2 k : corners) {
        const Vector2 d = k - c;
        // A centre lying on this corner has no direction towards it.
        if (d.SqrMagnitude() < 1e-10f) continue;
        const float ang = std::atan2(d.y, d.x) * 180.f / kPi;
        float along = sweep > 0 ? ang - start : start - ang;
        // fmod keeps the sign, so adding a turn and reducing again brings the angle into 0..360:
        // -90 becomes 270.
        along = std::fmod(std::fmod(along, 360.f) + 360.f, 360.f);
        // A corner at either end of the sweep is already in the list and would only add an empty
        // triangle.
        if (along > 1e-3f && along < std::fabs(sweep) - 1e-3f) pts.push_back({along, k});
    }
    std::sort(pts.begin(), pts.end(), [](const P& x, const P& y) { return x.along < y.along; });
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        RenderQuad q;
        q.texture = tex;
        // Counter-clockwise winding either way; culling is off, but keep it tidy.
        Vector2 p1 = pts[i].p, p2 = pts[i + 1].p;
        if (sweep < 0) std::swap(p1, p2);
        q.corners[0] = MakeVertex(a, c, col);
        q.corners[1] = MakeVertex(a, p1, col);
        q.corners[2] = MakeVertex(a, p2, col);
        q.corners[3] = q.corners[2];
        out.push_back(q);
    }
    // Starts at `first` so that quads already in `out` are not scaled.
    for (size_t i = first; i < out.size(); ++i)
        for (Vertex& v : out[i].corners) {
            v.x = area.pos.x + v.x * area.pos.width;
            v.y = area.pos.y + v.y * area.pos.height;
        }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // A NaN or infinity counts as 0, because clamp would pass a NaN on.
    ChangeLook(_fillAmount, std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f);
}

void Image::PopulateMesh(std::vector<RenderQuad>& out) {
    const Rect r = GetRectTransform()->GetRect();
    const Texture* tex = Texture::White().get();
    Rect uv{0, 0, 1, 1};
    if (_sprite && _sprite->GetTexture()) {
        tex = _sprite->GetTexture().get();
        const Rect tr = _sprite->TextureRect();
        const float w = static_cast<float>(std::max(1, tex->Width())),
                    h = static_cast<float>(std::max(1, tex->Height()));
        // A 64 by 64 sprite at (128, 0) in a 256 by 256 texture gives offset (0.5, 0) and size
        // (0.25, 0.25).
        uv = {tr.x / w, tr.y / h, tr.width / w, tr.height / h};
    }
    const Area a{r, uv};
    const Color col = VertexColor();
    // A complete fill is one plain quad whatever the method, so the cases below deal only with
    // partial fills.
    if (_type == ImageType::Simple || _fillAmount >= 1.f) {
        AddQuad(out, a, r, col, tex);
        return;
    }
    const float f = _fillAmount;
    if (f <= 0.f) return;
    const bool cw = _fillClockwise;
    switch (_fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.width * f;
            // A right origin moves the start instead of the end: 200 wide at 0.25 draws 50 units,
            // beginning 150 in.
            const float x = _fillOrigin == static_cast<int>(OriginHorizontal::Right) ? r.x + r.width - w : r.x;
            AddQuad(out, a, {x, r.y, w, r.height}, col, tex);
            return;
        }
        case FillMethod::Vertical: {
            const float h = r.height * f;
            const float y = _fillOrigin == static_cast<int>(OriginVertical::Top) ? r.y + r.height - h : r.y;
            AddQuad(out, a, {r.x, y, r.width, h}, col, tex);
            return;
        }
        case FillMethod::Radial90: {
            // Centre at the origin corner; the sweep covers the quarter that holds the rectangle.
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The angle where each quarter begins counter-clockwise. A clockwise fill starts at
            // its far end and sweeps back: origin 0 at half fill runs from 90 to 45 degrees.
            static const float kLow[4] = {0.f, -90.f, 180.f, 90.f};
            // The origin is a plain int shared by all fill methods, so it is clamped before
            // indexing the tables.
            const int o = std::clamp(_fillOrigin, 0, 3);
            AddSector(out, a, kCorner[o], cw ? kLow[o] + 90.f : kLow[o], (cw ? -90.f : 90.f) * f, col, tex);
            return;
        }
        case FillMethod::Radial180: {
            // Centred on the middle of an edge, from where a half turn covers the whole rectangle.
            static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kLow[4] = {0.f, -90.f, 180.f, 90.f};
            const int o = std::clamp(_fillOrigin, 0, 3);
            AddSector(out, a, kEdge[o], cw ? kLow[o] + 180.f : kLow[o], (cw ? -180.f : 180.f) * f, col, tex);
            return;
        }
        case FillMethod::Radial360: {
            // Directions from the centre: down, right, up, left. A clockwise quarter from origin 2
            // runs from 90 to 0 degrees, through the upper right corner.
            static const float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
            const int o = std::clamp(_fillOrigin, 0, 3);
            AddSector(out, a, {0.5f, 0.5f}, kStart[o], (cw ? -360.f : 360.f) * f, col, tex);
            return;
        }
    }
}

}  // namespace engine::ui
