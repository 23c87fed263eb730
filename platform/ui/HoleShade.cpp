/*
 * Draws a shade with openings and lets touches through those same openings. Targets are kept as
 * handles, and HoleRects works out their rectangles in the shade's local space on every call, so
 * no place is cached. PopulateMesh cuts these rectangles out of a grid and IsRaycastLocationValid
 * tests points against them, which keeps drawing and hit testing in agreement.
 */
#include "platform/ui/HoleShade.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Zero inside or on the rectangle, otherwise the distance to its nearest edge or corner: 3 to the
// right of a corner and 4 above it gives 5.
float Distance(Vector2 p, const Rect& r) {
    const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
    return std::sqrt(dx * dx + dy * dy);
}

// Edges count as outside. PopulateMesh passes only cell centres, and its grid runs along the hole
// edges, so the centre answers for the whole cell.
bool Inside(Vector2 p, const Rect& r) { return p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height; }

}  // namespace

// A NaN or infinity becomes 0, since clamp would let a NaN through into the mesh.
void HoleShade::SetSmoothness(float s) { ChangeLook(_smoothness, std::isfinite(s) ? std::clamp(s, 0.f, 1.f) : 0.f); }

void HoleShade::AddHole(RectTransform* rect) {
    if (!rect) return;
    for (const auto& h : _holes)
        if (h.Get() == rect) return;
    _holes.emplace_back(rect);
    MeshChanged();
    UiGeneration::TouchLook();
}

void HoleShade::RemoveHole(RectTransform* rect) {
    // Entries whose rectangle is gone are dropped as well.
    _holes.erase(std::remove_if(_holes.begin(), _holes.end(), [&](const auto& h) { return !h || h.Get() == rect; }),
                 _holes.end());
    MeshChanged();
    UiGeneration::TouchLook();
}

void HoleShade::AddWorldHole(Transform* target, Camera* camera) {
    if (!target) return;
    for (const auto& h : _worldHoles)
        if (h.target.Get() == target) return;
    // The flag remembers that null was passed. Without it, a chosen camera that has since been
    // destroyed would look the same as a request for the main camera.
    _worldHoles.push_back({target, camera, camera == nullptr});
    MeshChanged();
    UiGeneration::TouchLook();
}

void HoleShade::RemoveWorldHole(Transform* target) {
    _worldHoles.erase(std::remove_if(_worldHoles.begin(), _worldHoles.end(),
                                     [&](const auto& h) { return !h.target || h.target.Get() == target; }),
                      _worldHoles.end());
    MeshChanged();
    UiGeneration::TouchLook();
}

// Also counts holes that HoleRects skips, such as those over inactive objects.
size_t HoleShade::HoleCount() const {
    return static_cast<size_t>(
        std::count_if(_holes.begin(), _holes.end(), [](const auto& h) { return h.Get() != nullptr; }) +
        std::count_if(_worldHoles.begin(), _worldHoles.end(), [](const auto& h) { return h.target.Get() != nullptr; }));
}

// Projects the target's bounds to the screen, then through the root canvas into local space. The
// result is the box around the four projected corners.
bool HoleShade::WorldHoleRect(const WorldHole& hole, Rect& out) const {
    Transform* target = hole.target.Get();
    if (!target || !target->GetGameObject()->ActiveInHierarchy()) return false;
    const Camera* camera = hole.mainCamera ? Camera::Main() : hole.camera.Get();
    Canvas* canvas = GetCanvas();
    if (!camera || !canvas) return false;
    Rect world;
    const Vector3 centre = target->Position();
    auto* renderer = target->GetGameObject()->GetComponent<Renderer>();
    if (!renderer || !renderer->WorldBounds(world)) {
        // The scale stands in for missing bounds: (2, -3) around centre (0, 0) gives a rectangle 2
        // wide and 3 high from (-1, -1.5).
        const Vector3 scale = target->LossyScale();
        const float w = std::abs(scale.x), h = std::abs(scale.y);
        world = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }
    Transform* self = GetTransform();
    Canvas* root = canvas->RootCanvas();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector2 corner :
         {Vector2{world.x, world.y}, Vector2{world.x + world.width, world.y}, Vector2{world.x, world.y + world.height},
          Vector2{world.x + world.width, world.y + world.height}}) {
        // The bounds are flat, so every corner takes the depth of the target's position.
        const Vector3 screen = camera->WorldToScreenPoint({corner.x, corner.y, centre.z});
        if (screen.z < 0) return false;  // behind the camera
        const Vector3 p = self->InverseTransformPoint(root->ScreenToWorldPoint({screen.x, screen.y}));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Drops rectangles without area; the negated test catches NaN sizes too.
    if (!(maxX > minX && maxY > minY)) return false;
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

std::vector<Rect> HoleShade::HoleRects() const {
    std::vector<Rect> out;
    Transform* self = GetTransform();
    for (const auto& h : _holes) {
        RectTransform* rt = h.Get();
        if (!rt || !rt->GetGameObject()->ActiveInHierarchy()) continue;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector3& w : rt->WorldCorners()) {
            // Boxing all four corners keeps the hole axis-aligned in local space even when the
            // other rectangle is rotated against the shade.
            const Vector3 p = self->InverseTransformPoint(w);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        if (maxX > minX && maxY > minY) out.push_back({minX, minY, maxX - minX, maxY - minY});
    }
    for (const auto& hole : _worldHoles)
        if (Rect r; WorldHoleRect(hole, r)) out.push_back(r);
    return out;
}

void HoleShade::PopulateMesh(std::vector<RenderQuad>& out) {
    const Rect r = GetRectTransform()->GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    const auto holes = HoleRects();
    // The soft band is at most a tenth of the longer side: smoothness 1 on a 1000 by 500 shade
    // gives 100 units.
    const float feather = _smoothness * 0.1f * std::max(r.width, r.height);
    // A grid through every hole edge and feather edge; cells inside holes are left out.
    std::vector<float> xs{r.x, r.x + r.width}, ys{r.y, r.y + r.height};
    for (const Rect& h : holes) {
        // Clamping keeps a hole that reaches past the shade from stretching the mesh beyond it.
        for (float x : {h.x - feather, h.x, h.x + h.width, h.x + h.width + feather})
            xs.push_back(std::clamp(x, r.x, r.x + r.width));
        for (float y : {h.y - feather, h.y, h.y + h.height, h.y + h.height + feather})
            ys.push_back(std::clamp(y, r.y, r.y + r.height));
    }
    std::sort(xs.begin(), xs.end());
    // Clamped or shared edges produce equal coordinates, which would make cells of zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const Color c = VertexColor();
    // Alpha climbs from 0 at a hole's edge to full at the feather distance: with a feather of 100,
    // a corner 50 away gets half. The lowest value over the holes wins. The early return avoids
    // dividing by a feather near zero.
    auto alphaAt = [&](Vector2 p) {
        if (feather <= 1e-4f) return c.a;
        float k = 1.f;
        for (const Rect& h : holes) k = std::min(k, std::clamp(Distance(p, h) / feather, 0.f, 1.f));
        return c.a * k;
    };
    const Texture* tex = Texture::White().get();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vector2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            if (std::any_of(holes.begin(), holes.end(), [&](const Rect& h) { return Inside(centre, h); })) continue;
            RenderQuad q;
            q.texture = tex;
            const Vector2 p[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            for (int k = 0; k < 4; ++k) q.corners[k] = {p[k].x, p[k].y, 0, 0.5f, 0.5f, c.r, c.g, c.b, alphaAt(p[k])};
            out.push_back(q);
        }
    }
}

bool HoleShade::IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const {
    Canvas* canvas = GetCanvas();
    // Without a canvas the point cannot be mapped, so the filter rejects nothing.
    if (!canvas) return true;
    const Vector3 local = GetTransform()->InverseTransformPoint(canvas->RootCanvas()->ScreenToWorldPoint(screenPoint));
    // Smoothness plays no part here: the soft band around a hole still takes touches.
    for (const Rect& h : HoleRects())
        if (h.Contains({local.x, local.y})) return false;
    return true;
}

}  // namespace engine::ui
