/*
 * Renders one frame in a fixed order: begin, cameras by depth, overlays, end. The frame number is
 * published to the renderers first, because their visibility is judged by comparing it with the
 * frame they were last marked in. The registry is told last, once the cameras have been drawn.
 */
#include "platform/engine/RenderPipeline.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IRenderer.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/SpriteBatcher.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

namespace {

core::Event<IRenderer&, int, int>& Overlays() {
    static core::Event<IRenderer&, int, int> overlays;
    return overlays;
}

}  // namespace

core::Subscription RenderPipeline::AddOverlay(std::function<void(IRenderer&, int, int)> draw) {
    return Overlays().Subscribe(std::move(draw));
}

void RenderPipeline::Render(IRenderer& renderer, int screenWidth, int screenHeight) {
    static uint64_t frame = 0;
    // The first frame is 1, since 0 stands for a renderer that was never drawn.
    ++frame;
    Renderer::SetRenderFrame(frame);
    renderer.BeginFrame(screenWidth, screenHeight);
    auto cameras = LiveComponents<Camera>::Find();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->Enabled(); }),
                  cameras.end());
    // Stable, so cameras of equal depth keep the order in which Find returned them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    if (cameras.empty()) {
        // Nothing looks at the world: show black rather than last frame's garbage.
        RenderPass clear;
        clear.cameraName = "(none)";
        clear.pixelRect = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
        clear.background = Color::Black();
        // It has no target and no batches, so it only clears the screen.
        renderer.Draw(clear);
    }
    // One pass reused camera after camera: its buffers stay allocated across frames.
    static RenderPass pass;
    for (Camera* c : cameras) {
        SpriteBatcher::BuildPass(*c, frame, pass);
        // Assigned for each camera, null included, because the pass is shared and would otherwise
        // keep the previous camera's shader. The pointer doesn't own the shader.
        pass.replacementShader = c->ReplacementShader().get();
        ImageEffect::DrawCamera(renderer, *c, pass);
    }
    Overlays().Raise(renderer, screenWidth, screenHeight);
    renderer.EndFrame();
    // Watchers hear of what this frame's render changed.
    World::Get().Renderers().EndRender();
}

}  // namespace engine
