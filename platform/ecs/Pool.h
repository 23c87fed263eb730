#pragma once

#include "platform/ecs/PoolBase.h"

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ecs/TypeName.h"

namespace ecs {

/// Components of one type, stored densely in the order they were added.
/// References returned by Get/Add stay valid until the next Add or Remove on this pool.
template <class T>
class Pool final : public PoolBase {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "components are default-constructible, movable value records");

public:
    explicit Pool(World& world) : PoolBase(world, typeid(T), ecs::TypeName<T>()) {}

    /// Component of `entity`; throws when the entity does not hold it.
    T& Get(Entity entity) {
        const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(entity));
        if (index >= _sparse.size() || _sparse[index] == Npos) [[unlikely]]
            ThrowMissing(entity);
        return _data[static_cast<std::size_t>(_sparse[index])];
    }
    const T& Get(Entity entity) const { return const_cast<Pool*>(this)->Get(entity); }

    /// Adds a default component; throws when present or when the entity is dead.
    T& Add(Entity entity) {
        CheckCanAdd(entity);
        const std::size_t index = _data.size();
        _data.emplace_back();
        try {
            CommitAdd(entity);
        } catch (...) {
            _data.pop_back();
            throw;
        }
        return _data[index];
    }

    /// The component of `entity`, added first when missing.
    T& Ensure(Entity entity) { return Has(entity) ? Get(entity) : Add(entity); }

    /// Creates an entity that holds only this component.
    T& NewEntity(Entity& entity) {
        const Entity created = CreateEntity();
        T& value = Add(created);
        entity = created;
        return value;
    }
    Entity NewEntity() {
        Entity entity = NullEntity;
        NewEntity(entity);
        return entity;
    }

    void AddDefault(Entity entity) override { Add(entity); }

private:
    template <class...>
    friend class ComponentRange;

    // For entities known to hold the component (members of a filter that includes it).
    T& GetUnchecked(Entity entity) noexcept {
        return _data[static_cast<std::size_t>(_sparse[static_cast<std::size_t>(entity)])];
    }

    void RemoveData(std::size_t index) override {
        if (index + 1 != _data.size()) _data[index] = std::move(_data.back());
        _data.pop_back();
    }
    void ClearData() override { _data.clear(); }

    std::vector<T> _data;
};

}  // namespace ecs
