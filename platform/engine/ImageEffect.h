#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace engine {

class Camera;
class ImageBlitter;
class IRenderer;
class RenderTexture;
struct RenderPass;

/// A post-process on a camera's object: while enabled, the camera draws into a texture
/// of its own size and the effect writes the final image (`OnRenderImage`). Several
/// effects on one camera run in the order they were added, each feeding the next.
class ImageEffect : public Component {
public:
    /// Must write `destination` (null: the screen) from `source`, through `blitter`.
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture* destination, ImageBlitter& blitter) = 0;

    /// Draws `pass` of `camera` through the camera's enabled effects, or straight when
    /// it has none.
    static void DrawCamera(IRenderer& renderer, const Camera& camera, RenderPass& pass);

private:
    /// The image this effect reads, remade when the camera's size changes.
    RenderTexture& Image(int width, int height);

    std::shared_ptr<RenderTexture> _image;
};

}  // namespace engine
