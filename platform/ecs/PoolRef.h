/*
 * Gives an aspect a pool handle that can exist before the aspect has a world. The constructor
 * registers the field with its owner, BindPools later stores the address of the world's pool, and
 * Unbind drops it. The forwarding calls go through Bound(), which turns use without a pool into an
 * exception.
 */
#pragma once

#include <cstddef>
#include <stdexcept>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/AspectField.h"
#include "platform/ecs/World.h"

namespace ecs {

/// An aspect's pool field: bound to the world's Pool<T> when the aspect is attached.
/// Calls forward to the pool; using it unbound throws.
template <class T>
class PoolRef final : public AspectField {
public:
    explicit PoolRef(Aspect& owner) { owner.Register(*this); }
    PoolRef(const PoolRef&) = delete;
    PoolRef& operator=(const PoolRef&) = delete;

    bool IsBound() const { return _pool != nullptr; }
    Pool<T>& operator*() const { return Bound(); }
    Pool<T>* operator->() const { return &Bound(); }

    // Const covers only the binding: through a const PoolRef, components can still be added,
    // edited and removed.
    bool Has(Entity entity) const { return Bound().Has(entity); }
    T& Get(Entity entity) const { return Bound().Get(entity); }
    T& Add(Entity entity) const { return Bound().Add(entity); }
    T& Ensure(Entity entity) const { return Bound().Ensure(entity); }
    void Remove(Entity entity) const { Bound().Remove(entity); }
    std::size_t Size() const { return Bound().Size(); }
    Entity NewEntity() const { return Bound().NewEntity(); }
    T& NewEntity(Entity& entity) const { return Bound().NewEntity(entity); }

private:
    Pool<T>& Bound() const {
        if (!_pool) [[unlikely]]
            throw std::logic_error("ecs: pool of " + ecs::TypeName<T>() +
                                   " used before its aspect is attached to a world");
        return *_pool;
    }
    // Keeps a plain pointer without owning the pool, so the pool has to stay at that address until
    // Unbind.
    void BindPools(World& world) override { _pool = &world.RegisterPool<T>(); }
    void Unbind() override { _pool = nullptr; }

    Pool<T>* _pool = nullptr;
};

}  // namespace ecs
