#include "platform/ecs/Filter.h"

#include <algorithm>

#include "platform/ecs/PoolBase.h"
#include "platform/ecs/World.h"

namespace ecs {

Filter::Filter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude)
    : _include(std::move(include)), _exclude(std::move(exclude)) {
    // Start from the smallest included pool: a tag filter costs its tag count, not the world size.
    const PoolBase* smallest =
        *std::min_element(_include.begin(), _include.end(), [](auto* a, auto* b) { return a->Size() < b->Size(); });
    for (Entity entity : smallest->Entities())
        if (Matches(entity)) Append(entity);
    for (PoolBase* pool : _include) pool->_includedBy.push_back(this);
    for (PoolBase* pool : _exclude) pool->_excludedBy.push_back(this);
}

Filter::~Filter() {
    auto forget = [this](std::vector<Filter*>& list) { std::erase(list, this); };
    for (PoolBase* pool : _include) forget(pool->_includedBy);
    for (PoolBase* pool : _exclude) forget(pool->_excludedBy);
}

bool Filter::Matches(Entity entity) const {
    for (const PoolBase* pool : _include)
        if (!pool->Has(entity)) return false;
    for (const PoolBase* pool : _exclude)
        if (pool->Has(entity)) return false;
    return true;
}

std::optional<Entity> Filter::First() const {
    for (Entity entity : _dense)
        if (entity != NullEntity) return entity;
    return std::nullopt;
}

void Filter::Append(Entity entity) {
    const auto index = static_cast<std::size_t>(entity);
    if (index >= _sparse.size()) _sparse.resize(std::max(index + 1, _sparse.size() * 2), Npos);
    _dense.push_back(entity);
    _sparse[index] = static_cast<std::int32_t>(_dense.size() - 1);
}

void Filter::OnMatch(Entity entity) {
    if (_locks > 0) {
        _pending.push_back(entity);
        return;
    }
    if (!Contains(entity)) Append(entity);
}

void Filter::OnUnmatch(Entity entity) {
    if (!Contains(entity)) return;
    const auto index = static_cast<std::size_t>(_sparse[static_cast<std::size_t>(entity)]);
    _sparse[static_cast<std::size_t>(entity)] = Npos;
    if (_locks > 0) {
        _dense[index] = NullEntity;
        ++_holes;
        return;
    }
    const Entity last = _dense.back();
    _dense[index] = last;
    if (last != entity) _sparse[static_cast<std::size_t>(last)] = static_cast<std::int32_t>(index);
    _dense.pop_back();
}

void Filter::Unlock() {
    if (_locks == 0 || --_locks > 0) return;
    if (_holes > 0) Compact();
    if (_pending.empty()) return;
    // Pools are the truth: a pending entity may have stopped matching again, or been
    // queued twice.
    auto pending = std::move(_pending);
    _pending.clear();
    for (Entity entity : pending)
        if (!Contains(entity) && Matches(entity)) Append(entity);
}

void Filter::Compact() {
    std::size_t write = 0;
    for (std::size_t read = 0; read < _dense.size(); ++read) {
        const Entity entity = _dense[read];
        if (entity == NullEntity) continue;
        _dense[write] = entity;
        _sparse[static_cast<std::size_t>(entity)] = static_cast<std::int32_t>(write);
        ++write;
    }
    _dense.resize(write);
    _holes = 0;
}

void Filter::Clear() {
    for (Entity entity : _dense)
        if (entity != NullEntity) _sparse[static_cast<std::size_t>(entity)] = Npos;
    _dense.clear();
    _pending.clear();
    _holes = 0;
}

}  // namespace ecs
