#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"

#include <cmath>

namespace Game::Knockback::Configs {

std::optional<KnockBackPush> KnockBackPlayerConfig::GetPush(int32_t drillLevel, int32_t blockLevel, float damage,
                                                            float maxHealth) const {
    if (drillLevel < blockLevel) {
        const auto difference = static_cast<int64_t>(blockLevel) - static_cast<int64_t>(drillLevel);
        return KnockBackPush{highKnockBackBase * std::pow(highKnockBackPow, static_cast<float>(difference)),
                             highKnockBackDuration};
    }
    // A hit that breaks the whole block goes through it.
    if (damage >= maxHealth) return std::nullopt;
    if (drillLevel == blockLevel) return KnockBackPush{normalKnockBackBase, normalKnockBackDuration};
    return KnockBackPush{minKnockBack, minKnockBackDuration};
}

bool KnockBackPlayerConfig::IsBoosted(float timerLeft, float fixedDeltaTime) const {
    return knockBackMultiplyTime - timerLeft > fixedDeltaTime * static_cast<float>(minFramesBeforeBoost);
}

}  // namespace Game::Knockback::Configs
