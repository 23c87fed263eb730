/*
 * Checks the JSON wrapper around a component list, then lets the shared registry read the entries.
 */
#include "Ecs/BaseEcsComponentsData.h"

#include <string>

#include "Ecs/Authoring/EcsComponentsRegistry.h"
#include "platform/ecs/ComponentRegistry.h"

namespace Ecs {

BaseEcsComponentsData BaseEcsComponentsData::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        throw ecs::AuthoringError(std::string("EcsComponents: expected an object, got ") + json.type_name());
    // Only the presence of "components" is checked here; other members are ignored.
    const auto list = json.find("components");
    if (list == json.end()) throw ecs::AuthoringError("EcsComponents: missing \"components\"");
    try {
        return BaseEcsComponentsData{Authoring::EcsComponentsRegistry::Instance().ReadList(*list)};
    } catch (const ecs::AuthoringError& error) {
        // Puts the list's place in front of the registry's message.
        throw ecs::AuthoringError(std::string("/components") + error.what());
    }
}

}  // namespace Ecs
