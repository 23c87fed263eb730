/*
 * Expands the table's third part into RegisterComponent calls; the macro relies on the parameter
 * name registry.
 */
#include "Ecs/Authoring/EcsComponentsRegistryParts.h"

#include "Ecs/MainAspectComponents.h"
#include "Ecs/MainAspectTable.h"

namespace Ecs::Authoring {

void RegisterComponentsPart3(ecs::ComponentRegistry& registry) {
    DRILL_MAIN_ASPECT_COMPONENTS_PART3(DRILL_REGISTER_COMPONENT)
}

}  // namespace Ecs::Authoring
