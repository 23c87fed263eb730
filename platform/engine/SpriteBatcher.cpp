#include "platform/engine/SpriteBatcher.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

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
    BuildPass(camera, frame, pass);
    return pass;
}

namespace {

// What a visible quad sorts by, small enough to move around cheaply; the quad itself stays put.
struct Key {
    uint64_t layerAndOrder;  // both signed, ordered as one number: see Rank
    float distance;
    uint64_t materialId;
    const Texture* texture;
    uint32_t drawn;  // into the pass's drawn renderers
    uint32_t quad;   // into the pass's quads
};

// A renderer that gave visible quads, with its place in the hierarchy worked out only
// when a sort tie needs it (into the scratch's paths, so a frame allocates nothing).
struct DrawnRenderer {
    Renderer* renderer;
    const Material* material;
    const MaterialPropertyBlock* block;
    bool pathKnown = false;
    uint32_t pathStart = 0;
    uint32_t pathLength = 0;
};

// The sorting layer, then the order within it, as one unsigned number in the same order.
uint64_t Rank(int layer, int order) {
    const auto flip = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
    return flip(layer) << 32 | flip(order);
}

// The order a camera's keys were sorted into last time, by their index (Key::quad).
struct KeptOrder {
    const Camera* camera;
    std::vector<uint32_t> order;
};

struct Scratch {
    std::vector<Renderer*> renderers;
    std::vector<RenderQuad> quads;  // every visible quad, renderer by renderer
    std::vector<Key> keys;
    std::vector<Key> sorted;
    std::vector<DrawnRenderer> drawn;
    std::vector<uint64_t> paths;
    std::vector<Renderer*> newlyDrawn;
    std::vector<KeptOrder> kept;

    // Lexicographic comparison of the hierarchy paths of two drawn renderers.
    bool PathLess(uint32_t a, uint32_t b) {
        Know(drawn[a]);
        Know(drawn[b]);
        const DrawnRenderer& da = drawn[a];
        const DrawnRenderer& db = drawn[b];
        const uint64_t* pa = paths.data() + da.pathStart;
        const uint64_t* pb = paths.data() + db.pathStart;
        return std::lexicographical_compare(pa, pa + da.pathLength, pb, pb + db.pathLength);
    }
    void Know(DrawnRenderer& d) {
        if (d.pathKnown) return;
        d.pathKnown = true;
        d.pathStart = static_cast<uint32_t>(paths.size());
        RendererRegistry::HierarchyPath(d.renderer, paths);
        d.pathLength = static_cast<uint32_t>(paths.size() - d.pathStart);
    }
    std::vector<uint32_t>& KeptFor(const Camera* camera) {
        for (KeptOrder& k : kept)
            if (k.camera == camera) return k.order;
        // A handful of cameras draw at a time; one gone makes room for the next.
        if (kept.size() >= 8) kept.erase(kept.begin());
        kept.push_back({camera, {}});
        return kept.back().order;
    }
};

}  // namespace

void SpriteBatcher::BuildPass(const Camera& camera, uint64_t frame, RenderPass& pass) {
    pass.cameraName = camera.GetGameObject()->Name();
    pass.target = camera.TargetTexture().get();
    pass.pixelRect = camera.PixelRect();
    pass.clearColor = camera.ClearFlags() == CameraClearFlags::SolidColor;
    pass.clearDepth = camera.ClearFlags() != CameraClearFlags::Nothing;
    pass.background = camera.BackgroundColor();
    pass.viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    pass.vertices.clear();
    pass.batches.clear();

    // Kept between passes so that a frame allocates nothing once warm; a pass built from
    // inside another (a renderer drawing a camera) gets buffers of its own.
    static std::vector<std::unique_ptr<Scratch>> scratches;
    static size_t depth = 0;
    if (scratches.size() <= depth) scratches.push_back(std::make_unique<Scratch>());
    Scratch& s = *scratches[depth];
    struct Nest {
        size_t& d;
        ~Nest() { --d; }
    } nest{++depth};

    const Vector3 camPos = camera.GetTransform()->Position();
    const Vector3 camFwd = camera.GetTransform()->Forward();
    RendererRegistry& registry = World::Get().Renderers();
    s.renderers.clear();
    s.quads.clear();
    s.keys.clear();
    s.drawn.clear();
    s.paths.clear();
    s.newlyDrawn.clear();
    Rect view;
    const bool boxed = ViewBox(pass.viewProjection, view);
    registry.Query(boxed ? &view : nullptr, camera.CullingMask(), s.renderers);
    for (Renderer* r : s.renderers) {
        // Straight into the visible list; those out of view are dropped again.
        const size_t first = s.quads.size();
        r->CollectQuads(s.quads);
        size_t kept = first;
        for (size_t i = first; i < s.quads.size(); ++i)
            if (MayBeVisible(s.quads[i], pass.viewProjection)) {
                if (kept != i) s.quads[kept] = s.quads[i];
                ++kept;
            }
        s.quads.resize(kept);
        if (kept == first) continue;
        if (!registry.InLoadedScene(r)) {
            s.quads.resize(first);
            continue;
        }
        float dist = Vector3::Dot(r->WorldPosition() - camPos, camFwd);
        // The keys order every quad once this is a number.
        if (std::isnan(dist)) dist = 0.f;
        const Material* material = r->SharedMaterial().get();
        const auto index = static_cast<uint32_t>(s.drawn.size());
        s.drawn.push_back({r, material, r->PropertyBlock()});
        for (size_t i = first; i < s.quads.size(); ++i)
            s.keys.push_back({Rank(r->SortingLayerValue(), r->SortingOrder()), dist, material->Id(), s.quads[i].texture,
                              index, static_cast<uint32_t>(i)});
        r->MarkVisible(frame);
        if (registry.WantsDrawn(r)) s.newlyDrawn.push_back(r);
    }
    // Quads that sort equal keep the order a search by type finds their renderers in, and
    // within a renderer the order it gave them: no two keys are equal.
    const auto less = [&s](const Key& a, const Key& b) {
        if (a.layerAndOrder != b.layerAndOrder) return a.layerAndOrder < b.layerAndOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.materialId != b.materialId) return a.materialId < b.materialId;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.drawn == b.drawn) return a.quad < b.quad;
        return s.PathLess(a.drawn, b.drawn);
    };
    // Most frames show what the last one showed: last frame's order, when it still sorts
    // these keys, is their one sorted order (no two keys are equal) and costs a check only.
    std::vector<uint32_t>& kept = s.KeptFor(&camera);
    bool reused = false;
    if (kept.size() == s.keys.size() && !s.keys.empty()) {
        s.sorted.clear();
        for (uint32_t k : kept) s.sorted.push_back(s.keys[k]);
        reused = std::is_sorted(s.sorted.begin(), s.sorted.end(), less);
        if (reused) s.keys.swap(s.sorted);
    }
    if (!reused) {
        std::sort(s.keys.begin(), s.keys.end(), less);
        kept.clear();
        for (const Key& k : s.keys) kept.push_back(k.quad);
    }
    // Watchers hear of newly drawn renderers in that same order.
    if (s.newlyDrawn.size() > 1) {
        const std::vector<size_t> order = RendererRegistry::HierarchyOrder(s.newlyDrawn);
        s.renderers.clear();
        for (size_t k : order) s.renderers.push_back(s.newlyDrawn[k]);
        s.newlyDrawn.swap(s.renderers);
    }
    for (Renderer* r : s.newlyDrawn) registry.Drawn(r);

    pass.vertices.reserve(s.keys.size() * 4);
    for (const Key& k : s.keys) {
        const DrawnRenderer& d = s.drawn[k.drawn];
        const RenderQuad& q = s.quads[k.quad];
        DrawBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
        const bool joins =
            last && !d.block && !last->block && last->material == d.material && last->texture == q.texture;
        if (joins) {
            ++last->quadCount;
        } else {
            pass.batches.push_back({d.material, q.texture, d.block, pass.vertices.size(), 1});
        }
        pass.vertices.insert(pass.vertices.end(), q.corners, q.corners + 4);
    }
}

}  // namespace engine
