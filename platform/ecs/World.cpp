/*
 * Hands out entities as indices into a slot table and owns the pools and filters that work on
 * them. GetFilter only looks pools up, so a type's pool must be registered before a filter names
 * it. Deleting an entity strips its components, raises its slot's generation and queues the index
 * for NewEntity. Destroy empties the world but keeps its pools and filters, which the destructor
 * releases.
 */
#include "platform/ecs/World.h"

#include <algorithm>
#include <string>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/Iterator.h"

namespace ecs {

World::World(WorldConfig config) : _config(config) {
    _entities.reserve(config.Entities);
    _recycled.reserve(config.RecycledEntities);
    _aspects.reserve(config.Aspects);
    _pools.reserve(config.Pools);
    _poolList.reserve(config.Pools);
}

World::World(std::shared_ptr<Aspect> aspect, WorldConfig config) : World(config) { AddAspect(std::move(aspect)); }

World::~World() {
    // Aspects are shared and can outlive the world, so each is detached here while the pools and
    // filters still exist.
    for (auto& aspect : _aspects) aspect->Detach();
    for (Iterator* iterator : _iterators) iterator->Unbind();
    // Filters unhook themselves from pools, so they go first.
    _filters.clear();
    _pools.clear();
}

void World::AddAspect(std::shared_ptr<Aspect> aspect) {
    if (!aspect) throw std::invalid_argument("ecs: null aspect");
    if (aspect->GetWorld()) throw std::logic_error("ecs: aspect is already attached to a world");
    _aspects.push_back(aspect);
    // The aspect is already listed, so a throw from Attach has to take it off again before the
    // exception goes on to the caller.
    try {
        aspect->Attach(*this);
    } catch (...) {
        aspect->Detach();
        _aspects.pop_back();
        throw;
    }
}

Entity World::NewEntity() {
    if (_destroyed) throw std::logic_error("ecs: the world is destroyed");
    Entity entity;
    if (!_recycled.empty()) {
        // Last freed, first reused: after deleting 3 and then 7, the next new entity is 7, under
        // the generation that DeleteEmpty raised.
        entity = _recycled.back();
        _recycled.pop_back();
    } else {
        entity = static_cast<Entity>(_entities.size());
        _entities.emplace_back();
    }
    _entities[static_cast<std::size_t>(entity)].Alive = true;
    ++_alive;
    return entity;
}

void World::DelEntity(Entity entity) {
    if (!IsAlive(entity)) return;
    auto& slot = _entities[static_cast<std::size_t>(entity)];
    for (PoolBase* pool : _poolList) {
        // The walk ends once the count is zero, so an entity without components touches no pool.
        if (slot.Components == 0) break;
        if (pool->Has(entity)) pool->Detach(entity);
    }
    DeleteEmpty(entity);
}

// Expects a live entity whose components are already gone. Nothing is checked here, and a second
// call would queue the same index twice.
void World::DeleteEmpty(Entity entity) {
    auto& slot = _entities[static_cast<std::size_t>(entity)];
    slot.Alive = false;
    // Zero marks "never packed", so it is skipped when the counter wraps.
    if (++slot.Gen == 0) slot.Gen = 1;
    --_alive;
    _recycled.push_back(entity);
}

// Answers for dead entities too. Generations start at 1 and skip 0, so the 0 given for an index
// out of range matches no slot.
std::uint32_t World::Generation(Entity entity) const {
    const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(entity));
    return index < _entities.size() ? _entities[index].Gen : 0;
}

PackedEntity World::PackEntity(Entity entity) const {
    if (!IsAlive(entity)) throw std::logic_error("ecs: cannot pack dead entity " + std::to_string(entity));
    return PackedEntity{entity, _entities[static_cast<std::size_t>(entity)].Gen};
}

std::uint32_t World::ComponentCount(Entity entity) const {
    return IsAlive(entity) ? _entities[static_cast<std::size_t>(entity)].Components : 0;
}

void World::ThrowNoPool(const std::string& typeName) {
    throw std::runtime_error("ecs: the world has no pool of component type " + typeName);
}

PoolBase* World::FindPool(std::type_index type) const {
    const auto found = _poolByType.find(type);
    return found == _poolByType.end() ? nullptr : found->second;
}

void World::AdoptPool(std::unique_ptr<PoolBase> pool) {
    // The position in _poolList becomes the sort key that GetFilter uses.
    pool->_order = _poolList.size();
    _poolByType.emplace(pool->Type(), pool.get());
    _poolList.push_back(pool.get());
    _pools.push_back(std::move(pool));
}

Filter& World::GetFilter(const std::vector<TypeKey>& include, const std::vector<TypeKey>& exclude) {
    if (include.empty()) throw std::logic_error("ecs: an iterator needs at least one included component");
    auto resolve = [this](const std::vector<TypeKey>& keys) {
        std::vector<PoolBase*> pools;
        for (const TypeKey& key : keys) {
            PoolBase* pool = FindPool(key.Type);
            if (!pool)
                throw std::runtime_error("ecs: iterator over " + *key.Name +
                                         ", which no aspect of the world declares a pool for");
            if (std::find(pools.begin(), pools.end(), pool) == pools.end()) pools.push_back(pool);
        }
        // With duplicates dropped and a fixed order, {B, A, A} and {A, B} give the same vector, so
        // the comparison below finds one shared filter for both.
        std::sort(pools.begin(), pools.end(), [](auto* a, auto* b) { return a->_order < b->_order; });
        return pools;
    };
    auto includePools = resolve(include);
    auto excludePools = resolve(exclude);
    for (PoolBase* pool : includePools)
        if (std::find(excludePools.begin(), excludePools.end(), pool) != excludePools.end())
            throw std::logic_error("ecs: iterator both includes and excludes " + pool->TypeName());
    for (const auto& filter : _filters)
        if (filter->Include() == includePools && filter->Exclude() == excludePools) return *filter;
    // Each filter sits behind a unique_ptr, so the returned reference stays valid when _filters
    // grows.
    _filters.push_back(std::make_unique<Filter>(std::move(includePools), std::move(excludePools)));
    return *_filters.back();
}

void World::Destroy() {
    // Every filter is checked before the first deletion, so a refused call leaves the world
    // unchanged.
    for (const auto& filter : _filters)
        if (filter->IsLocked()) throw std::logic_error("ecs: the world is destroyed during a pass");
    for (std::size_t index = 0; index < _entities.size(); ++index) DelEntity(static_cast<Entity>(index));
    _destroyed = true;
}

void World::TrackIterator(Iterator* iterator) { _iterators.push_back(iterator); }

void World::ForgetIterator(Iterator* iterator) { std::erase(_iterators, iterator); }

}  // namespace ecs
