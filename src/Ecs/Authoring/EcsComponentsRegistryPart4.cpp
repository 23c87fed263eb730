/*
 * Registers the table's fourth part; the parameter must stay named registry, as the macro uses it.
 */
#include "Ecs/Authoring/EcsComponentsRegistryParts.h"

#include "Ecs/MainAspectComponents.h"
#include "Ecs/MainAspectTable.h"

namespace Ecs::Authoring {

void RegisterComponentsPart4(ecs::ComponentRegistry& registry) {
    DRILL_MAIN_ASPECT_COMPONENTS_PART4(DRILL_REGISTER_COMPONENT)
}

}  // namespace Ecs::Authoring
