#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace ecs {

class World;
class Filter;

/// The typed-agnostic half of a component pool: a sparse set of the entities that
/// hold the component. Entities sit in the order they were added; removing one
/// moves the last entity into its slot.
class PoolBase {
public:
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase();

    std::type_index Type() const { return _type; }
    /// Short name of the component type ("HealthComponent").
    const std::string& TypeName() const { return _name; }
    World& GetWorld() const { return _world; }

    /// True when `entity` holds this component (false for dead or invalid entities).
    bool Has(Entity entity) const noexcept {
        const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(entity));
        return index < _sparse.size() && _sparse[index] != Npos;
    }
    std::size_t Size() const noexcept { return _dense.size(); }
    /// Entities holding the component, in pool order.
    std::span<const Entity> Entities() const noexcept { return _dense; }

    /// Removes the component; does nothing when absent. Removing the entity's last
    /// component deletes the entity.
    void Remove(Entity entity);
    /// Adds a default-constructed component; fails like Pool<T>::Add.
    virtual void AddDefault(Entity entity) = 0;

protected:
    static constexpr std::int32_t Npos = -1;

    PoolBase(World& world, std::type_index type, std::string name);

    /// Throws when `entity` is dead or already holds the component.
    void CheckCanAdd(Entity entity) const;
    /// Records `entity` after its data was appended at the end of the typed storage.
    void CommitAdd(Entity entity);
    /// A new empty entity of this pool's world.
    Entity CreateEntity();
    [[noreturn]] void ThrowMissing(Entity entity) const;
    /// Moves the last data item into `index` and drops the last one.
    virtual void RemoveData(std::size_t index) = 0;
    virtual void ClearData() = 0;

    std::vector<std::int32_t> _sparse;
    std::vector<Entity> _dense;

private:
    friend class World;
    friend class Filter;

    // Removes without deleting the entity when it becomes empty.
    void Detach(Entity entity);
    void Clear();

    World& _world;
    std::size_t _order = 0;  // registration order, for deterministic filter set-up
    std::type_index _type;
    std::string _name;
    std::vector<Filter*> _includedBy;
    std::vector<Filter*> _excludedBy;
};

}  // namespace ecs
