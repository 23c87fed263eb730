#pragma once

#include "Game/FX/Data/ExplosionPartData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Material;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::Blocks::Configs {
struct ExplosionEffectData;
}

namespace Game::FX::View {

/// Breaks a sprite into a grid of pieces, each thrown out as one particle; the
/// particle's colour names its grid cell, which the colour-to-uv material shows.
class ExplosionParticleEffect final : public engine::Component {
public:
    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* MaskTex = "_MaskTex";
    static constexpr const char* DimensionsX = "_DimensionsX";
    static constexpr const char* DimensionsY = "_DimensionsY";
    static constexpr const char* ColorToUvShader = "Custom/ParticleColorToUv";

    engine::Handle<engine::ParticleSystem> particleSystem;
    std::shared_ptr<engine::Material> particleColorToUvMaterial;
    std::int32_t countParts = 0;
    std::vector<Data::ExplosionPartData> partsDirection;

    /// Takes the particle system of its own object.
    void Reset();
    void SetEffectData(std::shared_ptr<const Blocks::Configs::ExplosionEffectData> data,
                       engine::SpriteRenderer* targetRenderer);
    /// One explosion from the target's placement. Pieces beyond the sprites given are
    /// not emitted; with no direction listed every piece flies up.
    void PlayEffect();

    /// Grid cell of piece `index`, row by row from the top left, as an 8-bit colour:
    /// r its left edge, g its bottom edge.
    static engine::Color CellColor(int index, int columns, int rows);

protected:
    void Awake() override;

private:
    engine::MaterialPropertyBlock _materialPropertyBlock;
    std::shared_ptr<const Blocks::Configs::ExplosionEffectData> _effectConfig;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    engine::Handle<engine::SpriteRenderer> _targetRenderer;
};

}  // namespace Game::FX::View
