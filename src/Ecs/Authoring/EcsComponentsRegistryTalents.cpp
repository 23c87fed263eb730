/*
 * Registers the talent effect components by expanding their list with a local macro, which adds
 * the namespace, so the list can give bare type names.
 */
#include "Ecs/Authoring/EcsComponentsRegistryParts.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"

namespace Ecs::Authoring {

#define DRILL_REGISTER_TALENT_META_COMPONENT(Type) RegisterComponent<::Meta::Talents::Components::Type>(registry);

void RegisterTalentMetaComponents(ecs::ComponentRegistry& registry) {
    DRILL_TALENT_META_COMPONENTS(DRILL_REGISTER_TALENT_META_COMPONENT)
}

#undef DRILL_REGISTER_TALENT_META_COMPONENT

}  // namespace Ecs::Authoring
