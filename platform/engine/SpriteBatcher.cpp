#include "platform/engine/SpriteBatcher.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

#include <algorithm>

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

RenderPass SpriteBatcher::BuildPass(const Camera& camera) {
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
    std::vector<Item> items;
    std::vector<RenderQuad> quads;
    for (Renderer* r : GameObject::FindObjectsOfType<Renderer>()) {
        if (!r->Enabled() || r->IsDestroying()) continue;
        const int layer = r->GetGameObject()->Layer();
        if (layer < 0 || layer > 31 || !(camera.CullingMask() & (1 << layer))) continue;
        quads.clear();
        r->CollectQuads(quads);
        const float dist = Vector3::Dot(r->GetTransform()->Position() - camPos, camFwd);
        for (const RenderQuad& q : quads)
            items.push_back({r->SortingLayerValue(), r->SortingOrder(), dist, r->SharedMaterial().get(),
                             r->PropertyBlock(), q});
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
        const bool joins = last && !it.block && !last->block && last->material == it.material &&
                           last->texture == it.quad.texture;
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
