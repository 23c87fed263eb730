/*
 * Routes a camera's pass through its enabled effects. The scene is drawn into the first effect's
 * image, then each effect reads its own image and writes into the next one's, and the last writes
 * to the pass's original target. With effects A and B: scene to A's image, A to B's image, B to
 * the output.
 */
#include "platform/engine/ImageEffect.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IRenderer.h"
#include "platform/engine/ImageBlitter.h"
#include "platform/engine/RenderPass.h"
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderTexture& ImageEffect::Image(int width, int height) {
    if (!_image || _image->Width() != width || _image->Height() != height)
        _image = RenderTexture::Create(width, height, GetGameObject()->Name() + " image");
    return *_image;
}

void ImageEffect::DrawCamera(IRenderer& renderer, const Camera& camera, RenderPass& pass) {
    std::vector<ImageEffect*> effects = camera.GetGameObject()->GetComponents<ImageEffect>();
    effects.erase(std::remove_if(effects.begin(), effects.end(), [](ImageEffect* e) { return !e->Enabled(); }),
                  effects.end());
    const int width = static_cast<int>(std::lround(pass.pixelRect.width));
    const int height = static_cast<int>(std::lround(pass.pixelRect.height));
    // A rectangle side under half a pixel rounds to 0 and also takes the direct path, so no empty
    // texture is requested.
    if (effects.empty() || width <= 0 || height <= 0) {
        renderer.Draw(pass);
        return;
    }
    // The target and the blitter's screen rectangle are taken before the pass is redirected;
    // afterwards they would describe the intermediate image.
    RenderTexture* output = pass.target;
    ImageBlitter blitter(renderer, pass.pixelRect, pass.cameraName.c_str());
    pass.target = &effects.front()->Image(width, height);
    pass.pixelRect = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    renderer.Draw(pass);
    for (size_t i = 0; i < effects.size(); ++i) {
        // Image() also creates or resizes the texture that the next iteration reads through
        // _image.
        RenderTexture* next = i + 1 < effects.size() ? &effects[i + 1]->Image(width, height) : output;
        effects[i]->OnRenderImage(*effects[i]->_image, next, blitter);
    }
}

}  // namespace engine
