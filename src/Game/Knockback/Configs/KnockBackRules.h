#pragma once

#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "Game/Knockback/Configs/KnockBackPush.h"

#include <cstdint>
#include <optional>

namespace Game::Knockback::Configs {

/// The knockback tuning applied to one hit.
class KnockBackRules {
public:
    /// The push of one drill hit: harder blocks than the drill always throw it back,
    /// growing by highKnockBackPow per level; equal or softer blocks throw it only when
    /// the hit's damage stays below the block's maximum health. Nothing otherwise.
    static std::optional<KnockBackPush> GetPush(const KnockBackPlayerConfig& config, int32_t drillLevel,
                                                int32_t blockLevel, float damage, float maxHealth);
    /// Whether a hit is boosted, given the boost timer's seconds left and the fixed step:
    /// only once more than minFramesBeforeBoost steps have passed since the last hit.
    static bool IsBoosted(const KnockBackPlayerConfig& config, float timerLeft, float fixedDeltaTime);
};

}  // namespace Game::Knockback::Configs
