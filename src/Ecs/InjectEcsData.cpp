/*
 * Keeps the scene's injectable services alive and hands them to a system group, once for each
 * group that asks.
 */
#include "Ecs/InjectEcsData.h"

#include <utility>

#include "platform/ecs/SystemGroup.h"

namespace Ecs {

// The vector is taken by value and moved into the field, so a caller that passes a temporary pays
// for no copy of the shared pointers. The object then shares ownership of each service for its own
// lifetime.
InjectEcsData::InjectEcsData(std::vector<std::shared_ptr<IEcsInjectable>> injectables)
    : _injectables(std::move(injectables)) {}

// The method is const and leaves the list as it was, so the same services can go to several
// groups. An empty list adds nothing.
void InjectEcsData::InjectInSystems(ecs::SystemGroup& group) const {
    // Each pointer here has the static type IEcsInjectable, so registering by that type would put
    // all services under one key. The dynamic type tells them apart; it can be read because the
    // interface has a virtual destructor. Null entries are not filtered out before the call.
    for (const auto& injectable : _injectables) group.AddServiceAsDynamicType(injectable);
}

}  // namespace Ecs
