#include "platform/engine/NullRenderer.h"

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"

namespace engine {

void NullRenderer::BeginFrame(int, int) {
    _calls.clear();
    _passes.clear();
}

void NullRenderer::Draw(const RenderPass& pass) {
    _passes.push_back(pass.cameraName);
    for (const DrawBatch& b : pass.batches) {
        _calls.push_back({pass.cameraName, b.material ? b.material->ShaderName() : "",
                          b.texture ? b.texture->Name() : "", pass.target ? pass.target->Name() : "", b.quadCount,
                          b.block != nullptr});
    }
}

size_t NullRenderer::QuadCount() const {
    size_t n = 0;
    for (const auto& c : _calls) n += c.quads;
    return n;
}

}  // namespace engine
