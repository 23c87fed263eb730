#pragma once

#include <string>

namespace engine {
class DataAsset;
}

namespace Game::Knockback::Configs {

/// How hard blocks push the ship back, a data asset ("configs/KnockBackPlayerConfig").
/// Defaults are those of a new asset.
class KnockBackPlayerConfig {
public:
    static constexpr const char* AssetPath = "configs/KnockBackPlayerConfig";

    float minKnockBack = 1;
    float minKnockBackDuration = 0.2f;
    float normalKnockBackBase = 1;
    float normalKnockBackDuration = 0.2f;
    float highKnockBackBase = 1;
    float highKnockBackPow = 1.2f;
    float highKnockBackDuration = 0.2f;
    float knockBackMultiplyTime = 2;
    float knockBackMultiplyFactor = 1.5f;
    int minFramesBeforeBoost = 4;

    float MinKnockBack() const { return minKnockBack; }
    float MinKnockBackDuration() const { return minKnockBackDuration; }
    float NormalKnockBackBase() const { return normalKnockBackBase; }
    float NormalKnockBackDuration() const { return normalKnockBackDuration; }
    float HighKnockBackBase() const { return highKnockBackBase; }
    float HighKnockBackPow() const { return highKnockBackPow; }
    float HighKnockBackDuration() const { return highKnockBackDuration; }
    float KnockBackMultiplyTime() const { return knockBackMultiplyTime; }
    float KnockBackMultiplyFactor() const { return knockBackMultiplyFactor; }
    int MinFramesBeforeBoost() const { return minFramesBeforeBoost; }

    /// Reads the asset; a missing member keeps its default, an unknown one fails.
    /// Throws engine::DataAssetError naming the file and the JSON pointer of the bad value.
    static KnockBackPlayerConfig FromAsset(const engine::DataAsset& asset);
    static KnockBackPlayerConfig Load(const std::string& path = AssetPath);
};

}  // namespace Game::Knockback::Configs
