#include "platform/engine/SpriteBatcher.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Item {
    int layer;
    int order;
    float distance;
    const Material* material;
    const MaterialPropertyBlock* block;
    RenderQuad quad;
};

}  // namespace

namespace {

// True when some corner of the quad may be inside the view (clip-space box test).
bool MayBeVisible(const RenderQuad& q, const Matrix4x4& vp) {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Vertex& v : q.corners) {
        const float x = vp.At(0, 0) * v.x + vp.At(0, 1) * v.y + vp.At(0, 2) * v.z + vp.At(0, 3);
        const float y = vp.At(1, 0) * v.x + vp.At(1, 1) * v.y + vp.At(1, 2) * v.z + vp.At(1, 3);
        const float w = vp.At(3, 0) * v.x + vp.At(3, 1) * v.y + vp.At(3, 2) * v.z + vp.At(3, 3);
        if (w <= 1e-6f) return true;  // behind or at the eye: leave it to the GPU
        minX = std::min(minX, x / w);
        maxX = std::max(maxX, x / w);
        minY = std::min(minY, y / w);
        maxY = std::max(maxY, y / w);
    }
    return maxX >= -1.f && minX <= 1.f && maxY >= -1.f && minY <= 1.f;
}

// The world x/y box a camera sees, when its view does not depend on depth and its axes
// are the world's: then a quad's clip box overlaps the screen exactly when its world box
// overlaps this one. False for any other camera, which then looks at every renderer.
bool ViewBox(const Matrix4x4& vp, Rect& out) {
    if (vp.At(0, 1) != 0.f || vp.At(1, 0) != 0.f || vp.At(0, 2) != 0.f || vp.At(1, 2) != 0.f) return false;
    if (vp.At(3, 0) != 0.f || vp.At(3, 1) != 0.f || vp.At(3, 2) != 0.f || vp.At(3, 3) != 1.f) return false;
    const float sx = vp.At(0, 0), sy = vp.At(1, 1);
    if (!(std::abs(sx) > 1e-12f) || !(std::abs(sy) > 1e-12f)) return false;
    const float ax = (-1.f - vp.At(0, 3)) / sx, bx = (1.f - vp.At(0, 3)) / sx;
    const float ay = (-1.f - vp.At(1, 3)) / sy, by = (1.f - vp.At(1, 3)) / sy;
    const float minX = std::min(ax, bx), maxX = std::max(ax, bx), minY = std::min(ay, by), maxY = std::max(ay, by);
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return false;
    // Room for rounding at the edges: the grid only narrows the search, the quad test decides.
    const float mx = (maxX - minX) * 0.01f + 1e-3f, my = (maxY - minY) * 0.01f + 1e-3f;
    out = {minX - mx, minY - my, maxX - minX + 2.f * mx, maxY - minY + 2.f * my};
    return true;
}

}  // namespace

RenderPass SpriteBatcher::BuildPass(const Camera& camera, uint64_t frame) {
    RenderPass pass;
    pass.cameraName = camera.GetGameObject()->Name();
    pass.target = camera.TargetTexture().get();
    pass.pixelRect = camera.PixelRect();
    pass.clearColor = camera.ClearFlags() == CameraClearFlags::SolidColor;
    pass.clearDepth = camera.ClearFlags() != CameraClearFlags::Nothing;
    pass.background = camera.BackgroundColor();
    pass.viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();

    const Vector3 camPos = camera.GetTransform()->Position();
    const Vector3 camFwd = camera.GetTransform()->Forward();
    RendererRegistry& registry = World::Get().Renderers();
    std::vector<Renderer*> renderers;
    Rect view;
    const bool boxed = ViewBox(pass.viewProjection, view);
    registry.Query(boxed ? &view : nullptr, camera.CullingMask(), renderers);
    // Each renderer's visible quads, then the renderers that drew any in the order a search
    // by type finds them, so quads that sort equal keep the order they always had.
    struct Drawn {
        Renderer* renderer;
        size_t first, count;  // into found
    };
    std::vector<Item> found;
    std::vector<Drawn> drawn;
    std::vector<RenderQuad> quads;
    for (Renderer* r : renderers) {
        quads.clear();
        r->CollectQuads(quads);
        const size_t first = found.size();
        float dist = 0.f;
        for (const RenderQuad& q : quads) {
            if (!MayBeVisible(q, pass.viewProjection)) continue;
            if (found.size() == first) dist = Vector3::Dot(r->GetTransform()->Position() - camPos, camFwd);
            found.push_back(
                {r->SortingLayerValue(), r->SortingOrder(), dist, r->SharedMaterial().get(), r->PropertyBlock(), q});
        }
        if (found.size() == first) continue;
        const Scene* scene = r->GetGameObject()->GetScene();
        if (!scene || !scene->IsLoaded()) {
            found.resize(first);
            continue;
        }
        drawn.push_back({r, first, found.size() - first});
    }
    renderers.clear();
    for (const Drawn& d : drawn) renderers.push_back(d.renderer);
    std::vector<Item> items;
    items.reserve(found.size());
    for (size_t k : RendererRegistry::HierarchyOrder(renderers)) {
        const Drawn& d = drawn[k];
        items.insert(items.end(), found.begin() + static_cast<std::ptrdiff_t>(d.first),
                     found.begin() + static_cast<std::ptrdiff_t>(d.first + d.count));
        d.renderer->MarkVisible(frame);
        registry.Drawn(d.renderer);
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.material != b.material) return a.material->Id() < b.material->Id();
        return a.quad.texture < b.quad.texture;
    });
    pass.vertices.reserve(items.size() * 4);
    for (const Item& it : items) {
        DrawBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
        const bool joins =
            last && !it.block && !last->block && last->material == it.material && last->texture == it.quad.texture;
        if (joins) {
            ++last->quadCount;
        } else {
            pass.batches.push_back({it.material, it.quad.texture, it.block, pass.vertices.size(), 1});
        }
        pass.vertices.insert(pass.vertices.end(), it.quad.corners, it.quad.corners + 4);
    }
    return pass;
}

}  // namespace engine
