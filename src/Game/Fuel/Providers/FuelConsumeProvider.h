#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Fuel/Configs/FuelConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>

namespace Game::Fuel::Providers {

/// Fuel prices of flying and drilling from the fuel configuration.
class FuelConsumeProvider final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Configs::FuelConfig>>;

    explicit FuelConsumeProvider(std::shared_ptr<const Configs::FuelConfig> config);

    /// fuelPerMeter × distance, or 0 for a distance at or below ignoreMovementValue.
    float CalculateConsumeFromMovement(float distance) const;
    /// baseDrillConsumption when the ship's level reaches the block's, otherwise
    /// baseDrillConsumption × p^(block level − ship level), p the core's or the blocks' base.
    float GetFuelConsumptionDrilling(int32_t shipDamageLevel, int32_t blockDurabilityLevel, bool isCore) const;
    float GetFuelConsumptionForBlockDrilling(int32_t shipDamageLevel, int32_t blockDurabilityLevel) const;
    float GetFuelConsumptionForCoreDrilling(int32_t shipDamageLevel, int32_t blockDurabilityLevel) const;

private:
    std::shared_ptr<const Configs::FuelConfig> _config;
};

}  // namespace Game::Fuel::Providers
