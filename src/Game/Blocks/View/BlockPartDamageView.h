#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

namespace Game::Blocks::Configs {
class BlockConfig;
struct BlockDamageEffectsConfig;
}  // namespace Game::Blocks::Configs

namespace Game::Blocks::View {

/// Draws a block with its layer's shared material and shows damage through the
/// block's own shader values: the damage stage, the edges that broken neighbours
/// expose, a flash, a shake or bounce and a hit particle.
class BlockPartDamageView final : public engine::Component {
public:
    // Shader value names; the layer material and the glint use the same ones.
    static constexpr const char* StartUv = "_UvStart";
    static constexpr const char* UseLeftSideMask = "_UseLeftSide";
    static constexpr const char* UseRightSideMask = "_UseRightSide";
    static constexpr const char* UseTopSideMask = "_UseTopSide";
    static constexpr const char* UseDownSideMask = "_UseBottomSide";
    static constexpr const char* LeftSide = "_LeftSide";
    static constexpr const char* RightSide = "_RightSide";
    static constexpr const char* TopSide = "_TopSide";
    static constexpr const char* BottomSide = "_BottomSide";
    static constexpr const char* MaskTex = "_MaskTex";
    static constexpr const char* FlashColorID = "_FlashColor";
    static constexpr const char* FlashIntensityID = "_FlashIntensity";
    static constexpr const char* EnableSparkle = "_EnableSparkle";
    static constexpr const char* SparkleTex = "_SparkleTex";
    static constexpr const char* SparkleSpeed = "_SparkleSpeed";
    static constexpr const char* SparkleIntensity = "_SparkleIntensity";
    static constexpr const char* SparkleColor = "_SparkleColor";
    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* MainTexUv = "_MainTexUv";
    static constexpr const char* PaintColor = "_PaintColor";
    static constexpr const char* GradientColor1 = "_GradientColor1";
    static constexpr const char* GradientColor2 = "_GradientColor2";
    static constexpr const char* EnableFluid = "_EnableFluid";
    static constexpr const char* NoiseTex = "_NoiseTex";
    static constexpr const char* FluidStrength = "_FluidStrength";
    static constexpr const char* GlintAmount = "_Amount";
    static constexpr const char* GlintWidth = "_GlintWidth";
    static constexpr const char* GlintHeight = "_GlintHeight";
    static constexpr const char* GlintColor = "_GlintColor";
    static constexpr const char* GlintIntensity = "_GlintIntensity";
    static constexpr const char* GlintLowLevel = "_GlintLowLevel";
    static constexpr const char* GlintHighLevel = "_GlintHighLevel";

    /// Template data: the block's sprite, and the optional hit sprite and particle.
    engine::Handle<engine::SpriteRenderer> mainSprite;
    engine::Handle<engine::SpriteRenderer> hitSprite;
    engine::Handle<engine::ParticleSystem> hitParticle;

    /// Makes the material the sprite's shared one and clears every per-block value.
    void SetMaterial(std::shared_ptr<engine::Material> material, const Configs::BlockConfig& config);
    void SetDamageEffectConfig(std::shared_ptr<const Configs::BlockDamageEffectsConfig> config);
    void SetupSparkleParameters();
    /// Scales, turns and offsets the sprite by the configuration's random ranges.
    void SetSpriteSize(float size, const Configs::BlockConfig& config);
    /// Outside a preview the sprite shows one quarter of the layer texture, a random one.
    void SetBlockSprite(std::shared_ptr<engine::Sprite> sprite, bool preview);
    void UpdateView(float hpPart, int stageIndex) { UpdateMaterialPropertyView(hpPart, stageIndex); }
    void UpdateMaterialPropertyView(float hpPart, int stageIndex);

    void EnableLeftSideMask();
    void EnableRightSideMask();
    void EnableTopSideMask();
    void EnableBottomSideMask();

    void ShakeView();
    void BounceView();
    void SetGlintProgress(float progress);
    /// Stops the shake, bounce and flash and puts the sprite back at rest; a pooled
    /// block must not be moved or lit by a routine of its previous life.
    void StopEffects();
    void EnableSprite();
    void DisableSprite();
    std::shared_ptr<engine::Sprite> GetMainSprite() const;
    void PlayExplosionEffect() {}

    float ViewScale() const;
    engine::Transform* ViewTransform() const { return GetTransform(); }
    engine::GameObject* ViewGo() const { return GetGameObject(); }
    engine::SpriteRenderer* MainSprite() const { return mainSprite.Get(); }
    engine::Transform* SpriteTransform() const;
    const std::shared_ptr<const Configs::BlockDamageEffectsConfig>& EffectsConfig() const { return _effectsConfig; }
    /// This block's values over the shared material, as last written.
    const engine::MaterialPropertyBlock& PropertyBlock() const { return _materialPropertyBlock; }
    bool IsShaking() const { return _shake.has_value(); }
    bool IsBouncing() const { return _bounce.IsActive(); }
    bool IsFlashing() const { return _flash.has_value(); }

    /// Seeds the offsets, angles, shakes and texture variants (tests, replays).
    static void SetRandomSeed(std::uint32_t seed);

protected:
    void OnDestroy() override { StopEffects(); }

private:
    void ReadValues();
    void WriteValues();
    void SetFlag(engine::PropertyId id);
    void StartFlash();
    void StopFlash();
    void StopShake();
    tasks::Task<void> ShakeRoutine(tasks::CancellationToken token, int count, float step, float strength);
    tasks::Task<void> FlashRoutine(tasks::CancellationToken token, float rise, float fall);
    void SetFlashIntensity(float value);
    void ShowHitSprite(bool visible);

    std::shared_ptr<const Configs::BlockDamageEffectsConfig> _effectsConfig;
    engine::MaterialPropertyBlock _materialPropertyBlock;
    const engine::SpriteRenderer* _writtenTo = nullptr;  // the sprite holding our values as last written
    engine::Vector3 _restPosition;
    engine::Vector3 _restScale = engine::Vector3::One();
    std::optional<tasks::CancellationSource> _shake;
    tween::Tween _bounce;
    std::optional<tasks::CancellationSource> _flash;
};

}  // namespace Game::Blocks::View
