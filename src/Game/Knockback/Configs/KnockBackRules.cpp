/*
 * Decides how hard one hit throws the ship and whether that throw is boosted, from its arguments
 * alone.
 */
#include "Game/Knockback/Configs/KnockBackRules.h"

#include <cmath>

namespace Game::Knockback::Configs {

// The level test comes before the damage test, so a drill weaker than the block is thrown back
// even by a hit that would break it.
std::optional<KnockBackPush> KnockBackRules::GetPush(const KnockBackPlayerConfig& config, int32_t drillLevel,
                                                     int32_t blockLevel, float damage, float maxHealth) {
    if (drillLevel < blockLevel) {
        // Difference taken in 64 bits: levels far apart must not overflow.
        const auto difference = static_cast<int64_t>(blockLevel) - static_cast<int64_t>(drillLevel);
        // With the default base 1 and power 1.2, drill level 1 against block level 3 gives 1 *
        // 1.2^2 = 1.44.
        return KnockBackPush{
            config.highKnockBackBase * std::pow(config.highKnockBackPow, static_cast<float>(difference)),
            config.highKnockBackDuration};
    }
    // A hit that breaks the whole block goes through it.
    if (damage >= maxHealth) return std::nullopt;
    if (drillLevel == blockLevel) return KnockBackPush{config.normalKnockBackBase, config.normalKnockBackDuration};
    return KnockBackPush{config.minKnockBack, config.minKnockBackDuration};
}

bool KnockBackRules::IsBoosted(const KnockBackPlayerConfig& config, float timerLeft, float fixedDeltaTime) {
    // With a 2 s window, 4 frames and a 0.02 s step, the limit is 0.08 s: 1.95 s left means 0.05 s
    // passed and no boost, 1.5 s left means 0.5 s and a boost.
    return config.knockBackMultiplyTime - timerLeft > fixedDeltaTime * static_cast<float>(config.minFramesBeforeBoost);
}

}  // namespace Game::Knockback::Configs
