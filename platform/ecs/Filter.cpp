#include "platform/ecs/Filter.h"

#include <algorithm>
#include <cstring>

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

namespace {

// Length of the common start of `a` and `b`, at most `limit`. Past the first entries,
// compares in blocks that double while they match, then entry by entry within the
// first block that does not.
std::size_t CommonLength(const Entity* a, const Entity* b, std::size_t limit) {
    std::size_t length = 0;
    const std::size_t head = std::min<std::size_t>(limit, 16);
    while (length < head && a[length] == b[length]) ++length;
    if (length < head) return length;
    std::size_t block = 16;
    while (length + block <= limit && std::memcmp(a + length, b + length, block * sizeof(Entity)) == 0) {
        length += block;
        block = std::min<std::size_t>(block * 2, 4096);
    }
    while (length < limit && a[length] == b[length]) ++length;
    return length;
}

}  // namespace

std::shared_ptr<const std::vector<std::uint32_t>> Filter::Runs() {
    if (_runsAt != _changes) {
        // Stretches pay off only for a layout that lasts: the first pass after a change
        // goes without, the next one (if nothing changed in between) makes them.
        _runsAt = _changes;
        _runsMade = false;
        _runs.reset();
        return nullptr;
    }
    if (_runsMade) return _runs;
    _runsMade = true;
    // A new list each time: passes still walking the old one keep it alive.
    auto runs = std::make_shared<std::vector<std::uint32_t>>();
    std::size_t stretches = 0;
    std::size_t listed = 0;
    std::size_t slot = 0;
    while (slot < _dense.size()) {
        const Entity entity = _dense[slot];
        if (entity == NullEntity) {
            ++slot;
            continue;
        }
        // Holes end a stretch too: pools never hold NullEntity.
        std::size_t length = _dense.size() - slot;
        runs->push_back(static_cast<std::uint32_t>(slot));
        runs->push_back(0);
        for (const PoolBase* pool : _include) {
            const auto first = static_cast<std::size_t>(pool->_sparse[static_cast<std::size_t>(entity)]);
            length = CommonLength(_dense.data() + slot, pool->_dense.data() + first,
                                  std::min(length, pool->_dense.size() - first));
            runs->push_back(static_cast<std::uint32_t>(first));
        }
        (*runs)[runs->size() - RunStride() + 1] = static_cast<std::uint32_t>(length);
        slot += length;
        listed += length;
        // Stretches this short save little and cost more memory than the list itself.
        if (++stretches * MinRunLength > listed && stretches >= 16) return nullptr;
    }
    if (stretches * MinRunLength <= listed) _runs = std::move(runs);
    return _runs;
}

}  // namespace ecs
