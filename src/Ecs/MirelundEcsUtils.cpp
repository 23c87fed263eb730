#include "Ecs/MirelundEcsUtils.h"

#include "platform/ecs/World.h"

namespace Ecs {

// Null entries are skipped: a list filled by hand may hold a gap, and a gap adds nothing.
void MirelundEcsUtils::ProcessAuthoring(ecs::World& world, ecs::Entity entity, const ecs::AuthoringList& components) {
    for (const auto& component : components)
        if (component) component->AddTo(world, entity);
}

void MirelundEcsUtils::ProcessAuthoring(ecs::World& world, const ecs::AuthoringList& components) {
    for (const auto& component : components)
        if (component) component->CreateEntity(world);
}

}  // namespace Ecs
