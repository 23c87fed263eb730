/*
 * Unpacks a stored entity only while its generation still matches; a default-constructed one
 * always fails.
 */
#include "platform/ecs/PackedEntity.h"

#include "platform/ecs/World.h"

namespace ecs {

bool PackedEntity::Unpack(const World& world, Entity& entity) const {
    if (Gen == 0 || !world.IsAlive(Id) || world.Generation(Id) != Gen) return false;
    entity = Id;
    return true;
}

}  // namespace ecs
