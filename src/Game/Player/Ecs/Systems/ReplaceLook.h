#pragma once

#include <string>

#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"

namespace Game::Player::Ecs::Systems {

/// The look that the talents' replace components choose.
struct ReplaceLook {
    static constexpr const char* BaseId = "base";

    std::string Id = BaseId;
    int Stage = 0;

    /// Highest stage of all, id of the last one iterated (whatever its stage).
    /// The components stay in the world.
    template <class Replace, class IdOf>
    static ReplaceLook Choose(const ecs::Iterator& replaces, const ecs::PoolRef<Replace>& pool, IdOf idOf) {
        ReplaceLook look;
        for (const ecs::Entity entity : replaces) {
            const Replace& replace = pool.Get(entity);
            if (replace.stage > look.Stage) look.Stage = replace.stage;
            look.Id = idOf(replace);
        }
        return look;
    }
};

}  // namespace Game::Player::Ecs::Systems
