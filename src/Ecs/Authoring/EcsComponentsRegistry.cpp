#include "Ecs/Authoring/EcsComponentsRegistry.h"

#include <stdexcept>
#include <string>

#include "Ecs/Authoring/ComponentReader.h"
#include "Ecs/MainAspectComponents.h"
#include "Ecs/MainAspectTable.h"
#include "platform/ecs/TypeName.h"

namespace Ecs::Authoring {

namespace {

template <class T>
constexpr bool Authorable = std::is_empty_v<T> || requires {
    T::Fields;
};

template <class T>
void Register(ecs::ComponentRegistry& registry) {
    const std::string& name = ecs::TypeName<T>();
    if constexpr (Authorable<T>) {
        registry.Register<T>(name, [](const Json& value) { return ComponentReader::Read<T>(value); });
    } else {
        registry.Register<T>(name, [name](const Json&) -> T {
            throw std::runtime_error(name + " refers to a scene object and is set by code, not authored");
        });
    }
}

ecs::ComponentRegistry Build() {
    ecs::ComponentRegistry registry;
#define DRILL_REGISTER_COMPONENT(Feature, Type, Pool) Register<::Game::Feature::Ecs::Components::Type>(registry);
    DRILL_MAIN_ASPECT_COMPONENTS(DRILL_REGISTER_COMPONENT)
#undef DRILL_REGISTER_COMPONENT
    return registry;
}

}  // namespace

const ecs::ComponentRegistry& EcsComponentsRegistry::Instance() {
    static const ecs::ComponentRegistry registry = Build();
    return registry;
}

}  // namespace Ecs::Authoring
