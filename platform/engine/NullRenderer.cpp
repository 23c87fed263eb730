/*
 * Records draw calls instead of drawing them, so a frame can be inspected afterwards. BeginFrame
 * recycles the previous frame's records, each Draw adds one pass name and one record per batch,
 * and the records stay readable until the next BeginFrame.
 */
#include "platform/engine/NullRenderer.h"

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

namespace engine {

void NullRenderer::BeginFrame(int, int) {
    // Last frame's calls lend their strings' room to this frame's: a frame allocates
    // nothing once the counts settle.
    for (DrawCall& call : _calls) _spare.push_back(std::move(call));
    _calls.clear();
    _passes.clear();
}

void NullRenderer::Draw(const RenderPass& pass) {
    _passes.push_back(pass.cameraName);
    static const std::string none;
    for (const DrawBatch& b : pass.batches) {
        DrawCall call;
        if (!_spare.empty()) {
            call = std::move(_spare.back());
            _spare.pop_back();
        }
        // A pass-wide replacement shader wins over the batch's material; with neither, the
        // recorded name is empty.
        const Shader* shader =
            pass.replacementShader ? pass.replacementShader : (b.material ? b.material->GetShader().get() : nullptr);
        // A reused record still holds old values, so every field must be written here; assign can
        // fill the string's existing buffer.
        call.camera.assign(pass.cameraName);
        call.shader.assign(shader ? shader->Name() : none);
        call.texture.assign(b.texture ? b.texture->Name() : none);
        call.target.assign(pass.target ? pass.target->Name() : none);
        call.quads = b.quadCount;
        call.hasPropertyBlock = b.block != nullptr;
        _calls.push_back(std::move(call));
    }
}

size_t NullRenderer::QuadCount() const {
    size_t n = 0;
    for (const auto& c : _calls) n += c.quads;
    return n;
}

}  // namespace engine
