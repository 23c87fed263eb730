#pragma once

#include "Game/Camera/Data/GlowLayerData.h"
#include "platform/engine/ImageEffect.h"
#include "platform/engine/PropertyId.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Game::Camera::View {

/// The block glow post-process of the game camera: draws the camera's image through
/// `glowMaterial`, which adds each group's blurred mask in its colour, pulsing.
class GlowEffect final : public engine::ImageEffect {
public:
    std::shared_ptr<engine::Material> glowMaterial;

    /// Registers glow group `layerIndex` (0 to 3) and writes its material values.
    void SetGlowParams(int layerIndex, std::shared_ptr<engine::Texture> mask, engine::Color color, float blur,
                       float intensity, float appearTime, float holdTime, float fadeTime, float offTime,
                       bool animateGlow);

    /// 1 when not animated; else the rise, hold, fall and off cycle at `time` seconds.
    static float CalculateGlowAmount(const Data::GlowLayerData& data, double time);
    /// "_GlowTex{n}" and the others: the name with the group index appended.
    static std::string PropertyName(const char* name, int layerIndex);

    const std::vector<Data::GlowLayerData>& GlowLayers() const { return _glowLayers; }

    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture* destination,
                       engine::ImageBlitter& blitter) override;

private:
    std::vector<Data::GlowLayerData> _glowLayers;
    std::vector<engine::PropertyId> _amountIds;  // each group's "_GlowAmount{n}", set on every frame
};

}  // namespace Game::Camera::View
