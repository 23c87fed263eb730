#pragma once

#include "platform/ecs/Entity.h"

#include <cstdint>

namespace ecs {

class World;

/// An entity with the generation it had when packed. Safe to keep across frames:
/// once the entity is deleted (and its index possibly reused) Unpack fails.
struct PackedEntity {
    Entity Id = NullEntity;
    std::uint32_t Gen = 0;

    /// Writes the entity and returns true while it is the same live entity of `world`.
    bool Unpack(const World& world, Entity& entity) const;

    bool operator==(const PackedEntity&) const = default;
};

}  // namespace ecs
