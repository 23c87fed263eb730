#pragma once

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Game/Player/Ecs/Components/PlayerMultiplyDamage.h"

namespace Game::Damage::Ecs::Systems {

/// The damage of one hit, shared by the drill and the modules.
struct ShipDamage {
    /// Added per instant-break module: more than any block's health.
    static constexpr float InstantBreakDamage = 1e12f;

    /// Every ship's damage d plus d × each multiplier share.
    static float Sum(::Ecs::MainAspect& aspect) {
        float total = 0;
        for (const ecs::Entity ship : aspect.PlayerWithDamagesIt) {
            const float d = aspect.PlayerDamage.Get(ship).Value;
            total += d;
            for (const ecs::Entity share : aspect.PlayerMultiplyDamageIt)
                total += d * aspect.PlayerMultiplyDamage.Get(share).Value;
        }
        return total;
    }
};

}  // namespace Game::Damage::Ecs::Systems
