/*
 * Fills one component registry part by part and shares it read-only.
 */
#include "Ecs/Authoring/EcsComponentsRegistry.h"

#include "Ecs/Authoring/EcsComponentsRegistryParts.h"

namespace Ecs::Authoring {

namespace {

ecs::ComponentRegistry Build() {
    ecs::ComponentRegistry registry;
    RegisterComponentsPart1(registry);
    RegisterComponentsPart2(registry);
    RegisterComponentsPart3(registry);
    RegisterComponentsPart4(registry);
    RegisterComponentsPart5(registry);
    RegisterTalentMetaComponents(registry);
    return registry;
}

}  // namespace

const ecs::ComponentRegistry& EcsComponentsRegistry::Instance() {
    // Simultaneous first calls still build it once; if Build throws, the next call tries again.
    static const ecs::ComponentRegistry registry = Build();
    return registry;
}

}  // namespace Ecs::Authoring
