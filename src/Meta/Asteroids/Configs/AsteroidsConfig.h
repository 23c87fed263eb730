#pragma once

#include "Meta/Modules/Data/WalletUpdateData.h"

#include <cstdint>
#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Asteroids::Configs {

/// Asteroid tuning, a data asset ("configs/asteroids/AsteroidsConfig").
struct AsteroidsConfig {
    static constexpr const char* AssetPath = "configs/asteroids/AsteroidsConfig";

    /// Seconds between a claim (or the service's start) and the next asteroid.
    int32_t spawnPeriod = 600;
    /// Seconds of frame time after the start before any spawn check.
    int32_t startDelay = 5;
    Modules::Data::WalletUpdateData hardCostToMultiply;
    std::string rvPlacementForClaim = "reward_asteroid";
    float rvMultiplier = 1.5f;
    float hardMultiplier = 2.f;
    double baseResourceCoefficient = 50;
    int32_t experienceForClaim = 100;

    /// A missing member keeps its default; throws engine::DataAssetError for a negative
    /// period, delay, price or experience, or a multiplier below 1.
    static AsteroidsConfig FromAsset(const engine::DataAsset& asset);
    static AsteroidsConfig Load(const std::string& path = AssetPath);
};

}  // namespace Meta::Asteroids::Configs
