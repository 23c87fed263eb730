/*
 * Draws the camera image through a glow material whose per-layer amounts change over time.
 * SetGlowParams registers a layer and writes its fixed values to the material; OnRenderImage then
 * recomputes the amounts for each frame and blits. The two private vectors run in parallel, so
 * entry i of each must describe the same layer.
 */
#include "Game/Camera/View/GlowEffect.h"

#include "platform/engine/ImageBlitter.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Game::Camera::View {

std::string GlowEffect::PropertyName(const char* name, int layerIndex) {
    return std::string(name) + std::to_string(layerIndex);
}

void GlowEffect::SetGlowParams(int layerIndex, std::shared_ptr<engine::Texture> mask, engine::Color color, float blur,
                               float intensity, float appearTime, float holdTime, float fadeTime, float offTime,
                               bool animateGlow) {
    // Both lists grow before the material check, so they stay the same length even when no
    // material is set.
    _glowLayers.push_back({layerIndex, animateGlow, appearTime, holdTime, fadeTime, offTime});
    _amountIds.emplace_back(PropertyName("_GlowAmount", layerIndex));
    if (!glowMaterial) return;
    glowMaterial->SetTexture(PropertyName("_GlowTex", layerIndex), std::move(mask));
    glowMaterial->SetColor(PropertyName("_GlowColor", layerIndex), color);
    glowMaterial->SetFloat(PropertyName("_GlowBlur", layerIndex), blur);
    glowMaterial->SetFloat(PropertyName("_GlowIntensity", layerIndex), intensity);
    glowMaterial->SetFloat(PropertyName("_GlowEnabled", layerIndex), animateGlow ? 1.f : 0.f);
    // Starts dark; OnRenderImage overwrites this amount before each draw.
    glowMaterial->SetFloat(PropertyName("_GlowAmount", layerIndex), 0.f);
}

float GlowEffect::CalculateGlowAmount(const Data::GlowLayerData& d, double time) {
    if (!d.AnimateGlow) return 1.f;
    const float appear = d.GlowAppearTime, hold = d.GlowHoldTime, fade = d.GlowFadeTime;
    const float cycle = appear + hold + fade + d.GlowOffTime;
    // A zero cycle gives NaN here, and every comparison below fails: the group stays dark.
    const float t = std::fmod(static_cast<float>(time), cycle);
    // With times 1, 2, 1 and 1 the cycle is 5, so time 8.5 gives t = 3.5 and 1 - (3.5 - 1 - 2) / 1
    // = 0.5. A zero appear or fade time never reaches its division, because its range is then
    // empty.
    if (t < appear) return t / appear;
    if (t < appear + hold) return 1.f;
    if (t < appear + hold + fade) return 1.f - (t - appear - hold) / fade;
    return 0.f;
}

void GlowEffect::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture* destination,
                               engine::ImageBlitter& blitter) {
    // Without a material the image is still copied, so the destination gets its frame.
    if (!glowMaterial) {
        blitter.Blit(source, destination);
        return;
    }
    // Read once, so all layers are evaluated at the same moment.
    const double now = engine::Time::TimeSinceStart();
    for (std::size_t i = 0; i < _glowLayers.size(); ++i)
        glowMaterial->SetFloat(_amountIds[i], CalculateGlowAmount(_glowLayers[i], now));
    blitter.Blit(source, destination, glowMaterial.get());
}

}  // namespace Game::Camera::View
