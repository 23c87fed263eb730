#pragma once

#include <string>
#include <utility>

#include "platform/ecs/IAuthoring.h"
#include "platform/ecs/TypeName.h"
#include "platform/ecs/World.h"

namespace ecs {

/// An authored value of component type T.
template <class T>
class Authoring final : public IAuthoring {
public:
    explicit Authoring(T value, std::string typeName = ecs::TypeName<T>())
        : Value(std::move(value)), _typeName(std::move(typeName)) {}

    const std::string& TypeName() const override { return _typeName; }
    void AddTo(World& world, Entity entity) const override { world.GetPool<T>().Add(entity) = Value; }
    Entity CreateEntity(World& world) const override {
        Entity entity = NullEntity;
        world.GetPool<T>().NewEntity(entity) = Value;
        return entity;
    }

    T Value;

private:
    std::string _typeName;
};

/// Adds every value of `components` to `entity`, in list order.
inline void AddAuthoring(World& world, Entity entity, const AuthoringList& components) {
    for (const auto& component : components) component->AddTo(world, entity);
}

/// Makes one new entity per value of `components`, in list order, and returns them.
inline std::vector<Entity> CreateAuthoringEntities(World& world, const AuthoringList& components) {
    std::vector<Entity> created;
    created.reserve(components.size());
    for (const auto& component : components) created.push_back(component->CreateEntity(world));
    return created;
}

}  // namespace ecs
