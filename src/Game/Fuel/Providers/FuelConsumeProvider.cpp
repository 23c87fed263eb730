/*
 * Prices movement and drilling in fuel, working only from its arguments and the configuration it
 * holds. Block and core drilling share one formula and differ only in the base of the power.
 */
#include "Game/Fuel/Providers/FuelConsumeProvider.h"

#include <cmath>
#include <stdexcept>

namespace Game::Fuel::Providers {

FuelConsumeProvider::FuelConsumeProvider(std::shared_ptr<const Configs::FuelConfig> config)
    : _config(std::move(config)) {
    // The price methods read the config without a null check, so a missing one must fail here.
    if (!_config) throw std::invalid_argument("FuelConsumeProvider: no FuelConfig");
}

float FuelConsumeProvider::CalculateConsumeFromMovement(float distance) const {
    // The threshold is strict and is not subtracted: with 0.1 ignored and 2 fuel per metre, a
    // distance of 0.1 costs 0 and 0.5 costs 1.
    return distance > _config->ignoreMovementValue ? _config->fuelPerMeter * distance : 0.f;
}

float FuelConsumeProvider::GetFuelConsumptionDrilling(int32_t shipDamageLevel, int32_t blockDurabilityLevel,
                                                      bool isCore) const {
    // This return keeps the exponent below at 1 or more, so a stronger ship never pays less than
    // the base price.
    if (shipDamageLevel >= blockDurabilityLevel) return _config->baseDrillConsumption;
    const float base = isCore ? _config->drillPowCore : _config->drillPowBase;
    // Difference taken in 64 bits: levels far apart must not overflow.
    const auto difference = static_cast<int64_t>(blockDurabilityLevel) - static_cast<int64_t>(shipDamageLevel);
    // With a base consumption of 1.5, a power base of 2, ship level 3 and block level 5, the price
    // is 1.5 × 2² = 6.
    return _config->baseDrillConsumption * std::pow(base, static_cast<float>(difference));
}

float FuelConsumeProvider::GetFuelConsumptionForBlockDrilling(int32_t shipDamageLevel,
                                                              int32_t blockDurabilityLevel) const {
    return GetFuelConsumptionDrilling(shipDamageLevel, blockDurabilityLevel, false);
}

float FuelConsumeProvider::GetFuelConsumptionForCoreDrilling(int32_t shipDamageLevel,
                                                             int32_t blockDurabilityLevel) const {
    return GetFuelConsumptionDrilling(shipDamageLevel, blockDurabilityLevel, true);
}

}  // namespace Game::Fuel::Providers
