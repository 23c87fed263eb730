#pragma once

#include "platform/ecs/Entity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ecs {

class World;

/// One live entity as the debug menu lists it.
struct DebugEntity {
    Entity Id = NullEntity;
    std::uint32_t Gen = 0;
    /// Six-digit number, then the component names when baked in: "000042 PlayerTag,Ready".
    std::string Name;
    /// Component names in pool registration order.
    std::vector<std::string> Components;
};

/// Read-only listing of a world for developer tools; the game never needs it to run.
class DebugView {
public:
    explicit DebugView(const World& world, bool bakeComponentNames = true);

    /// Live entities in index order. Costs one walk over every pool.
    std::vector<DebugEntity> Entities() const;
    /// The debug name of one entity; empty for a dead one.
    std::string EntityName(Entity entity) const;

private:
    std::string MakeName(Entity entity, const std::vector<std::string>& components) const;

    const World& _world;
    bool _bakeComponentNames;
};

}  // namespace ecs
