#include "platform/engine/NullRenderer.h"

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"

namespace engine {

void NullRenderer::BeginFrame(int, int) {
    _calls.clear();
    _passes.clear();
}

void NullRenderer::Draw(const RenderPass& pass) {
    _passes.push_back(pass.cameraName);
    for (const DrawBatch& b : pass.batches) {
        const std::string shader = pass.replacementShader ? pass.replacementShader->Name()
                                   : b.material           ? b.material->ShaderName()
                                                          : "";
        _calls.push_back({pass.cameraName, shader, b.texture ? b.texture->Name() : "",
                          pass.target ? pass.target->Name() : "", b.quadCount, b.block != nullptr});
    }
}

size_t NullRenderer::QuadCount() const {
    size_t n = 0;
    for (const auto& c : _calls) n += c.quads;
    return n;
}

}  // namespace engine
