#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "Ecs/Authoring/ComponentReader.h"
#include "platform/ecs/ComponentRegistry.h"
#include "platform/ecs/TypeName.h"

// The registry is filled part by part of MainAspect's components table, one file
// each (EcsComponentsRegistryPart*.cpp): the readers are heavy templates per type.

namespace Ecs::Authoring {

template <class T>
constexpr bool Authorable = std::is_empty_v<T> || requires {
    T::Fields;
};

template <class T>
void RegisterComponent(ecs::ComponentRegistry& registry) {
    const std::string& name = ecs::TypeName<T>();
    if constexpr (Authorable<T>) {
        registry.Register<T>(name, [](const Json& value) { return ComponentReader::Read<T>(value); });
    } else {
        registry.Register<T>(name, [name](const Json&) -> T {
            throw std::runtime_error(name + " refers to a scene object and is set by code, not authored");
        });
    }
}

#define DRILL_REGISTER_COMPONENT(Feature, Type, Pool) \
    RegisterComponent<::Game::Feature::Ecs::Components::Type>(registry);

void RegisterComponentsPart1(ecs::ComponentRegistry& registry);
void RegisterComponentsPart2(ecs::ComponentRegistry& registry);
void RegisterComponentsPart3(ecs::ComponentRegistry& registry);
void RegisterComponentsPart4(ecs::ComponentRegistry& registry);
void RegisterComponentsPart5(ecs::ComponentRegistry& registry);
// The meta game's talent effects: authored on talent levels beside the run's
// components, but never put into the run's world.
void RegisterTalentMetaComponents(ecs::ComponentRegistry& registry);

}  // namespace Ecs::Authoring
