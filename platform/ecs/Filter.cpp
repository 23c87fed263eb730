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
    Touch();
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
    Touch();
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
    Touch();
}

void Filter::Clear() {
    for (Entity entity : _dense)
        if (entity != NullEntity) _sparse[static_cast<std::size_t>(entity)] = Npos;
    _dense.clear();
    _pending.clear();
    _holes = 0;
    Touch();
}

std::shared_ptr<const std::vector<std::uint32_t>> Filter::Runs() {
    if (_runsKnown && _runsAt == _changes) return _runs;
    // A new list each time: passes still walking the old one keep it alive.
    auto runs = std::make_shared<std::vector<std::uint32_t>>();
    std::vector<std::size_t> first(_include.size());
    std::size_t slot = 0;
    std::size_t count = 0;
    while (slot < _dense.size()) {
        const Entity entity = _dense[slot];
        if (entity == NullEntity) {
            ++slot;
            continue;
        }
        for (std::size_t p = 0; p < _include.size(); ++p)
            first[p] = static_cast<std::size_t>(_include[p]->_sparse[static_cast<std::size_t>(entity)]);
        std::size_t length = 1;
        for (; slot + length < _dense.size(); ++length) {
            const Entity next = _dense[slot + length];
            bool inStep = next != NullEntity;
            for (std::size_t p = 0; inStep && p < _include.size(); ++p) {
                const auto& poolDense = _include[p]->_dense;
                inStep = first[p] + length < poolDense.size() && poolDense[first[p] + length] == next;
            }
            if (!inStep) break;
        }
        runs->push_back(static_cast<std::uint32_t>(slot));
        runs->push_back(static_cast<std::uint32_t>(length));
        for (std::size_t start : first) runs->push_back(static_cast<std::uint32_t>(start));
        slot += length;
        count += length;
    }
    // Stretches this short save little and would cost more memory than the list itself.
    const std::size_t stretches = runs->size() / RunStride();
    if (stretches * MinRunLength > count)
        _runs.reset();
    else
        _runs = std::move(runs);
    _runsKnown = true;
    _runsAt = _changes;
    return _runs;
}

}  // namespace ecs
