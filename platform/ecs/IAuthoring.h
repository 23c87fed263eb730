#pragma once

#include "platform/ecs/Entity.h"

#include <memory>
#include <string>
#include <vector>

namespace ecs {

class World;

/// One authored component value of any component type (the type is the value's own).
class IAuthoring {
public:
    virtual ~IAuthoring() = default;

    /// Name of the component type, as registered.
    virtual const std::string& TypeName() const = 0;
    /// Adds the component to `entity` through the world's pool of its type, then sets
    /// it to the value. Throws when the world has no such pool or the entity has one.
    virtual void AddTo(World& world, Entity entity) const = 0;
    /// Creates an entity holding only this component, set to the value.
    virtual Entity CreateEntity(World& world) const = 0;
};

/// Authored components, in list order.
using AuthoringList = std::vector<std::shared_ptr<const IAuthoring>>;

}  // namespace ecs
