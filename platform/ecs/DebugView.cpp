/*
 * Builds debug listings of a world by asking its pools which entities they hold. The full listing
 * walks each pool once and groups component names by entity, while naming one entity asks each
 * pool about that entity alone. Both skip dead entities and share the same name format.
 */
#include "platform/ecs/DebugView.h"

#include <cstdio>

#include "platform/ecs/World.h"

namespace ecs {

// Only a reference is kept, so the world must outlive the view.
DebugView::DebugView(const World& world, bool bakeComponentNames)
    : _world(world), _bakeComponentNames(bakeComponentNames) {}

std::vector<DebugEntity> DebugView::Entities() const {
    std::vector<std::vector<std::string>> components(_world.EntityCapacity());
    for (const PoolBase* pool : _world.Pools())
        for (Entity entity : pool->Entities()) components[static_cast<std::size_t>(entity)].push_back(pool->TypeName());
    std::vector<DebugEntity> entities;
    for (std::size_t index = 0; index < components.size(); ++index) {
        const auto entity = static_cast<Entity>(index);
        if (!_world.IsAlive(entity)) continue;
        // Braced initialisers run left to right, so MakeName reads the component names before they
        // are moved out.
        entities.push_back(DebugEntity{entity, _world.Generation(entity), MakeName(entity, components[index]),
                                       std::move(components[index])});
    }
    return entities;
}

std::string DebugView::EntityName(Entity entity) const {
    if (!_world.IsAlive(entity)) return {};
    std::vector<std::string> components;
    for (const PoolBase* pool : _world.Pools())
        if (pool->Has(entity)) components.push_back(pool->TypeName());
    return MakeName(entity, components);
}

std::string DebugView::MakeName(Entity entity, const std::vector<std::string>& components) const {
    char number[16];
    // Six is a minimum width: 42 gives "000042", while 1234567 keeps all seven digits.
    std::snprintf(number, sizeof number, "%06d", static_cast<int>(entity));
    std::string name = number;
    if (!_bakeComponentNames || components.empty()) return name;
    name += ' ';
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) name += ',';
        name += components[i];
    }
    return name;
}

}  // namespace ecs
