#pragma once

#include "platform/math/Rect.h"

namespace engine {

class IRenderer;
class Material;
class RenderTexture;
class Texture;

/// Copies a camera's image through a material, for image effects: one quad over the
/// whole destination, the source as "_MainTex". A null destination is the camera's
/// rectangle of the screen.
class ImageBlitter {
public:
    ImageBlitter(IRenderer& renderer, Rect screenRect, const char* cameraName)
        : _renderer(renderer), _screenRect(screenRect), _cameraName(cameraName) {}

    /// Without a material the image is copied unchanged.
    void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr);

private:
    IRenderer& _renderer;
    Rect _screenRect;
    const char* _cameraName;
};

}  // namespace engine
