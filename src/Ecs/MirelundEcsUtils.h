#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/IAuthoring.h"

namespace ecs {
class World;
}

namespace Ecs {

class MirelundEcsUtils {
public:
    /// Adds every value of `components` to `entity`, in list order. Throws when the
    /// world has no pool for a value's type or the entity already holds it.
    static void ProcessAuthoring(ecs::World& world, ecs::Entity entity, const ecs::AuthoringList& components);
    /// Makes one new entity per value of `components`, each holding just that value.
    static void ProcessAuthoring(ecs::World& world, const ecs::AuthoringList& components);
};

}  // namespace Ecs
