/*
 * Draws a source texture over a whole destination as a single quad, packed into a render pass that
 * goes to the renderer at once.
 */
#include "platform/engine/ImageBlitter.h"

#include "platform/engine/IRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderPass.h"
#include "platform/engine/RenderTexture.h"

namespace engine {

void ImageBlitter::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    RenderPass pass;
    pass.cameraName = _cameraName;
    pass.target = destination;
    pass.pixelRect = destination ? Rect{0.f, 0.f, static_cast<float>(destination->Width()),
                                        static_cast<float>(destination->Height())}
                                 : _screenRect;
    // Nothing is cleared, so a material that blends does so over what the destination already
    // holds.
    pass.clearColor = false;
    pass.clearDepth = false;
    // Clip space straight away: the identity matrix and a quad from corner to corner.
    pass.viewProjection = Matrix4x4::Identity();
    // Position, texture coordinates, then color: corner (-1, -1) takes texture point (0, 0) and
    // corner (1, 1) takes (1, 1).
    pass.vertices = {{-1.f, -1.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f},
                     {1.f, -1.f, 0.f, 1.f, 0.f, 1.f, 1.f, 1.f, 1.f},
                     {1.f, 1.f, 0.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f},
                     {-1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 1.f}};
    // The source is passed as a plain pointer, so it has to stay alive until Draw returns.
    pass.batches.push_back({material ? material : Material::DefaultSprite().get(), &source, nullptr, 0, 1});
    _renderer.Draw(pass);
}

}  // namespace engine
