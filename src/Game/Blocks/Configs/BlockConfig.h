#pragma once

#include "Game/Blocks/Configs/BlockDamageEffectsConfig.h"
#include "Game/Blocks/Configs/BlockEffectConfig.h"
#include "Game/Blocks/Configs/CoreStagesConfig.h"
#include "Game/Blocks/Configs/ExplosionEffectData.h"
#include "Game/FX/VfxId.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs {
struct BaseEcsComponentsData;
}  // namespace Ecs

namespace Game::Vibrations::Configs {
class VibrationConfig;
}  // namespace Game::Vibrations::Configs

namespace Game::Blocks::Configs {

/// One kind of planet block (or the core): health, hardness, yield, effects and look.
/// Nested assets are shared and may be absent (null); readers check before use.
class BlockConfig {
public:
    virtual ~BlockConfig() = default;

    int32_t id = 0;
    std::string blockName;
    std::string notes;
    int32_t health = 100;
    int32_t experience = 0;
    // Colour keys spread evenly; empty means the engine's default gradient.
    std::vector<engine::Color> vfxGradient;
    // Resource path of the block's view template ("" = none).
    std::string viewTemplate;
    FX::VfxId destroyVfxId = FX::VfxId::DestroyPart;
    FX::VfxId damageVfxId = FX::VfxId::DamagePart;
    int32_t durabilityLevel = 0;
    std::shared_ptr<const ::Ecs::BaseEcsComponentsData> ecsComponents;
    std::string resourceId;
    bool useCapacity = true;
    double resourcesForDestroy = 1.0;
    // Yield of the whole health, shared out over the hits by the health each takes.
    double resourcesForDamage = 100.0;
    std::shared_ptr<const BlockDamageEffectsConfig> effectsConfig;
    bool useExplosionEffect = false;
    std::shared_ptr<const ExplosionEffectData> explosionEffect;
    float additionalScale = 0.f;
    float maxOffsetX = 0.1f;
    float minOffsetX = -0.1f;
    float maxOffsetY = 0.1f;
    float minOffsetY = -0.1f;
    float minAngleOffset = -45.f;  // degrees
    float maxAngleOffset = 45.f;
    engine::Color paintColor = engine::Color::White();
    engine::Color gradientColor1 = engine::Color::White();
    engine::Color gradientColor2 = engine::Color::Black();
    std::shared_ptr<const Vibrations::Configs::VibrationConfig> vibrationConfig;
    std::shared_ptr<const BlockEffectConfig> effectConfig;
    bool affectedDrillGlow = true;
    std::shared_ptr<const CoreStagesConfig> coreStageConfig;

    int32_t ID() const { return id; }
    const std::string& BlockName() const { return blockName; }
    int32_t Health() const { return health; }
    int32_t Experience() const { return experience; }
    const std::vector<engine::Color>& VFXGradient() const { return vfxGradient; }
    const std::string& ViewTemplate() const { return viewTemplate; }
    FX::VfxId DestroyVfxId() const { return destroyVfxId; }
    FX::VfxId DamageVfxId() const { return damageVfxId; }
    int32_t DurabilityLevel() const { return durabilityLevel; }
    const std::string& ResourceId() const { return resourceId; }
    double ResourcesForDestroy() const { return resourcesForDestroy; }
    bool UseCapacity() const { return useCapacity; }
    double ResourcesForDamage() const { return resourcesForDamage; }
    const std::shared_ptr<const ::Ecs::BaseEcsComponentsData>& EcsComponents() const { return ecsComponents; }
};

}  // namespace Game::Blocks::Configs
