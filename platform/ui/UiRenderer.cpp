#include "platform/ui/UiRenderer.h"

#include "platform/core/Event.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IRenderer.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/QuadClipper.h"

namespace engine::ui {

void UiRenderer::Install() {
    static core::Subscription hook =
        RenderPipeline::AddOverlay([](IRenderer& renderer, int width, int height) { Draw(renderer, width, height); });
}

std::vector<RenderPass> UiRenderer::BuildPasses(int screenWidth, int screenHeight) {
    Canvas::UpdateAll();
    std::vector<RenderPass> passes;
    std::vector<RenderQuad> quads, clipped;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        RenderPass pass;
        pass.cameraName = "UI:" + canvas->GetGameObject()->Name();
        pass.clearColor = false;
        pass.clearDepth = false;
        if (Camera* cam = canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera()) {
            pass.target = cam->TargetTexture().get();
            pass.pixelRect = cam->PixelRect();
            pass.viewProjection = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
        } else {
            const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
            pass.pixelRect = {0, 0, w, h};
            pass.viewProjection = Matrix4x4::Ortho(0, w > 0 ? w : 1, 0, h > 0 ? h : 1, -10000.f, 10000.f);
        }
        for (const CanvasTraversal::Entry& e : CanvasTraversal::Collect(*canvas)) {
            if (!e.visible) continue;
            Graphic* g = e.graphic;
            const float alpha = CanvasGroup::InheritedAlpha(g->GetGameObject());
            if (alpha <= 0.f) continue;
            quads.clear();
            g->PopulateMesh(quads);
            const Matrix4x4 m = g->GetTransform()->LocalToWorldMatrix();
            const Material* material = g->GetMaterial().get();
            for (RenderQuad& q : quads) {
                for (Vertex& v : q.corners) {
                    const Vector3 p = m.MultiplyPoint({v.x, v.y, v.z});
                    v.x = p.x;
                    v.y = p.y;
                    v.z = p.z;
                    v.a *= alpha;
                }
                clipped.clear();
                if (e.clip)
                    QuadClipper::Clip(q, *e.clip, clipped);
                else
                    clipped.push_back(q);
                for (const RenderQuad& c : clipped) {
                    DrawBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
                    if (last && last->material == material && last->texture == c.texture) {
                        ++last->quadCount;
                    } else {
                        pass.batches.push_back({material, c.texture, nullptr, pass.vertices.size(), 1});
                    }
                    pass.vertices.insert(pass.vertices.end(), c.corners, c.corners + 4);
                }
            }
        }
        if (!pass.batches.empty()) passes.push_back(std::move(pass));
    }
    return passes;
}

void UiRenderer::Draw(IRenderer& renderer, int screenWidth, int screenHeight) {
    for (const RenderPass& pass : BuildPasses(screenWidth, screenHeight)) renderer.Draw(pass);
}

}  // namespace engine::ui
