/*
 * Keeps a pool's entity list, its entity-to-slot lookup and the typed component storage in step,
 * and tells the affected filters when a component is added or removed. The pool's own records
 * change first and the filters are told afterwards, because Filter::Matches asks the pools.
 */
#include "platform/ecs/PoolBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/ecs/Filter.h"
#include "platform/ecs/World.h"

namespace ecs {

PoolBase::PoolBase(World& world, std::type_index type, std::string name)
    : _world(world), _type(type), _name(std::move(name)) {}

PoolBase::~PoolBase() = default;

void PoolBase::CheckCanAdd(Entity entity) const {
    if (!_world.IsAlive(entity))
        throw std::logic_error("ecs: cannot add " + _name + " to dead entity " + std::to_string(entity));
    if (Has(entity)) throw std::logic_error("ecs: entity " + std::to_string(entity) + " already has " + _name);
}

Entity PoolBase::CreateEntity() { return _world.NewEntity(); }

void PoolBase::ThrowMissing(Entity entity) const {
    throw std::logic_error("ecs: entity " + std::to_string(entity) + " has no " + _name);
}

void PoolBase::CommitAdd(Entity entity) {
    // First, while nothing here can throw: appending the data may have moved it.
    for (Filter* filter : _includedBy) filter->Touch();
    const auto index = static_cast<std::size_t>(entity);
    // Growing straight to the world's capacity saves a resize for every higher index: index 9 with
    // a capacity of 64 gives 64 slots.
    if (index >= _sparse.size()) _sparse.resize(std::max(index + 1, _world.EntityCapacity()), Npos);
    _dense.push_back(entity);
    _sparse[index] = static_cast<std::int32_t>(_dense.size() - 1);
    _world.OnComponentAdded(entity);
    for (Filter* filter : _includedBy)
        if (filter->Matches(entity)) filter->OnMatch(entity);
    // Called without checking whether the filter listed the entity, so OnUnmatch has to accept one
    // that is absent.
    for (Filter* filter : _excludedBy) filter->OnUnmatch(entity);
}

void PoolBase::Remove(Entity entity) {
    if (!Has(entity)) return;
    Detach(entity);
    if (_world.ComponentCount(entity) == 0) _world.DeleteEmpty(entity);
}

void PoolBase::Detach(Entity entity) {
    const auto index = static_cast<std::size_t>(_sparse[static_cast<std::size_t>(entity)]);
    RemoveData(index);
    // Repeats the move RemoveData made, so entity and component keep the same slot: removing 5
    // from {5, 8, 2} leaves {2, 8}, with 2 now at slot 0.
    const Entity last = _dense.back();
    _dense[index] = last;
    _sparse[static_cast<std::size_t>(last)] = static_cast<std::int32_t>(index);
    _dense.pop_back();
    // Written last, because when the entity is itself the last one, the lookup has just been given
    // a slot for it again.
    _sparse[static_cast<std::size_t>(entity)] = Npos;
    _world.OnComponentRemoved(entity);
    for (Filter* filter : _includedBy) {
        filter->Touch();
        filter->OnUnmatch(entity);
    }
    for (Filter* filter : _excludedBy)
        if (filter->Matches(entity)) filter->OnMatch(entity);
}

void PoolBase::Clear() {
    for (Filter* filter : _includedBy) filter->Touch();
    ClearData();
    _dense.clear();
    std::fill(_sparse.begin(), _sparse.end(), Npos);
}

}  // namespace ecs
