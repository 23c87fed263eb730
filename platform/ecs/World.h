#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/ecs/PackedEntity.h"
#include "platform/ecs/Pool.h"
#include "platform/ecs/TypeName.h"
#include "platform/ecs/WorldConfig.h"

namespace ecs {

class Aspect;
class Filter;
class Iterator;

/// Entities, their component pools and the filters that iterators walk.
/// Pools exist only for the component types that the world's aspects declare.
///
/// Everything runs on one thread. A world must outlive the groups, iterators and
/// pool references that use it; aspects attached to it are unbound when it dies.
class World {
public:
    explicit World(WorldConfig config = {});
    /// A world with `aspect` attached (see AddAspect).
    explicit World(std::shared_ptr<Aspect> aspect, WorldConfig config = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    const WorldConfig& Config() const { return _config; }

    /// Attaches an aspect: its pools are registered (or shared with an earlier
    /// aspect) and its pool and iterator fields bound. Throws when the aspect is
    /// already attached somewhere or one of its iterators names a type without a pool.
    void AddAspect(std::shared_ptr<Aspect> aspect);
    /// The first attached aspect of type A, or null.
    template <class A>
    A* GetAspect() const {
        for (const auto& aspect : _aspects)
            if (auto* typed = dynamic_cast<A*>(aspect.get())) return typed;
        return nullptr;
    }
    template <class A>
    std::shared_ptr<A> GetAspectShared() const {
        for (const auto& aspect : _aspects)
            if (auto typed = std::dynamic_pointer_cast<A>(aspect)) return typed;
        return nullptr;
    }

    /// A new entity without components. Reuses deleted indices (with a new generation).
    Entity NewEntity();
    /// Removes every component of a live entity and frees its index; does nothing for
    /// a dead one. Safe during a pass (the entity is skipped from then on).
    void DelEntity(Entity entity);
    bool IsAlive(Entity entity) const noexcept {
        const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(entity));
        return index < _entities.size() && _entities[index].Alive;
    }
    /// Generation of the index; changes every time an entity at that index is deleted.
    std::uint32_t Generation(Entity entity) const;
    /// Throws for a dead entity.
    PackedEntity PackEntity(Entity entity) const;
    std::uint32_t ComponentCount(Entity entity) const;
    std::size_t AliveCount() const { return _alive; }
    /// Entity slots in use or recyclable; grows past WorldConfig::Entities when needed.
    std::size_t EntityCapacity() const { return _entities.size(); }

    /// The pool of T; throws when no aspect of this world declares one.
    template <class T>
    Pool<T>& GetPool() const {
        if (PoolBase* pool = FindPool(typeid(T))) return static_cast<Pool<T>&>(*pool);
        ThrowNoPool(ecs::TypeName<T>());
    }
    /// The pool of T, created on first call. Used by aspects to declare their pools.
    template <class T>
    Pool<T>& RegisterPool() {
        if (PoolBase* pool = FindPool(typeid(T))) return static_cast<Pool<T>&>(*pool);
        auto pool = std::make_unique<Pool<T>>(*this);
        auto& typed = *pool;
        AdoptPool(std::move(pool));
        return typed;
    }
    PoolBase* FindPool(std::type_index type) const;
    /// Pools in registration order.
    const std::vector<PoolBase*>& Pools() const { return _poolList; }

    /// The shared filter of an include/exclude set, created and filled on first use.
    Filter& GetFilter(const std::vector<TypeKey>& include, const std::vector<TypeKey>& exclude);

    /// Deletes every entity; later NewEntity calls fail. Not allowed during a pass.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class PoolBase;
    friend class Iterator;

    struct Slot {
        std::uint32_t Gen = 1;
        std::uint32_t Components = 0;
        bool Alive = false;
    };

    [[noreturn]] static void ThrowNoPool(const std::string& typeName);
    void AdoptPool(std::unique_ptr<PoolBase> pool);
    void OnComponentAdded(Entity entity) { ++_entities[static_cast<std::size_t>(entity)].Components; }
    void OnComponentRemoved(Entity entity) { --_entities[static_cast<std::size_t>(entity)].Components; }
    void DeleteEmpty(Entity entity);
    void TrackIterator(Iterator* iterator);
    void ForgetIterator(Iterator* iterator);

    WorldConfig _config;
    std::vector<Slot> _entities;
    std::vector<Entity> _recycled;
    std::size_t _alive = 0;
    std::vector<std::shared_ptr<Aspect>> _aspects;
    std::vector<std::unique_ptr<PoolBase>> _pools;
    std::vector<PoolBase*> _poolList;
    std::unordered_map<std::type_index, PoolBase*> _poolByType;
    std::vector<std::unique_ptr<Filter>> _filters;
    std::vector<Iterator*> _iterators;
    bool _destroyed = false;
};

}  // namespace ecs
