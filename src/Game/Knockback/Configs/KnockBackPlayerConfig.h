#pragma once

#include "Game/Knockback/Configs/KnockBackPush.h"

#include <cstdint>
#include <optional>

namespace Game::Knockback::Configs {

/// Strength and timing of the ship's knockback from hard blocks. Times are seconds.
struct KnockBackPlayerConfig {
    float minKnockBack = 1.f;
    float minKnockBackDuration = 0.2f;
    float normalKnockBackBase = 1.f;
    float normalKnockBackDuration = 0.2f;
    float highKnockBackBase = 1.f;
    float highKnockBackPow = 1.2f;
    float highKnockBackDuration = 0.2f;
    // A hit this soon after the previous one is boosted...
    float knockBackMultiplyTime = 2.f;
    float knockBackMultiplyFactor = 1.5f;
    // ...but not within this many physics steps of it.
    int32_t minFramesBeforeBoost = 4;

    float MinKnockBack() const { return minKnockBack; }
    float MinKnockBackDuration() const { return minKnockBackDuration; }
    float NormalKnockBackBase() const { return normalKnockBackBase; }
    float NormalKnockBackDuration() const { return normalKnockBackDuration; }
    float HighKnockBackBase() const { return highKnockBackBase; }
    float HighKnockBackPow() const { return highKnockBackPow; }
    float HighKnockBackDuration() const { return highKnockBackDuration; }
    float KnockBackMultiplyTime() const { return knockBackMultiplyTime; }
    float KnockBackMultiplyFactor() const { return knockBackMultiplyFactor; }
    int32_t MinFramesBeforeBoost() const { return minFramesBeforeBoost; }

    /// The push of one drill hit: harder blocks than the drill always throw it back,
    /// growing by highKnockBackPow per level; equal or softer blocks throw it only when
    /// the hit's damage stays below the block's maximum health. Nothing otherwise.
    std::optional<KnockBackPush> GetPush(int32_t drillLevel, int32_t blockLevel, float damage, float maxHealth) const;
    /// Whether a hit is boosted, given the boost timer's seconds left and the fixed step.
    bool IsBoosted(float timerLeft, float fixedDeltaTime) const;
};

}  // namespace Game::Knockback::Configs
