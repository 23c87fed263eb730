#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ecs {

class PoolBase;

/// The live list of entities that hold every included component and none of the
/// excluded ones, kept up to date by the pools. Iterators share one filter per
/// include/exclude set.
///
/// Order: entities appear in the order they started matching. Outside a pass, an
/// entity that stops matching is replaced by the last one. During a pass (while
/// locked) leavers become holes that are skipped and closed up, order kept, when
/// the last pass ends; entities that start matching are appended only then.
class Filter {
public:
    Filter(std::vector<PoolBase*> include, std::vector<PoolBase*> exclude);
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    ~Filter();

    const std::vector<PoolBase*>& Include() const { return _include; }
    const std::vector<PoolBase*>& Exclude() const { return _exclude; }

    /// True when the pools say `entity` belongs here, whatever the list holds now.
    bool Matches(Entity entity) const;
    /// True when `entity` is in the list (and so would be visited by a new pass).
    bool Contains(Entity entity) const noexcept {
        const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(entity));
        return index < _sparse.size() && _sparse[index] != Npos;
    }
    std::size_t Count() const noexcept { return _dense.size() - _holes; }
    std::optional<Entity> First() const;

    void Lock() noexcept { ++_locks; }
    void Unlock();
    bool IsLocked() const noexcept { return _locks > 0; }

    /// Slots of the list; holes hold NullEntity. Stable in size while locked.
    const Entity* Data() const noexcept { return _dense.data(); }
    std::size_t Slots() const noexcept { return _dense.size(); }

    /// Grows with every change of the list and of the storage of an included pool, so a
    /// pass that looked slots up ahead can tell when they may have moved.
    std::uint64_t Changes() const noexcept { return _changes; }
    /// Stretches of the list whose entities also sit at consecutive slots of every included
    /// pool, so a pass can walk the pools' storage directly. RunStride() numbers each: first
    /// list slot, length, then the first slot in each included pool (Include() order).
    /// Holes are never inside a stretch. Null for the first pass after a change and when
    /// the stretches are too short to be worth it. Kept until the next change.
    std::shared_ptr<const std::vector<std::uint32_t>> Runs();
    std::size_t RunStride() const noexcept { return 2 + _include.size(); }

private:
    friend class PoolBase;
    friend class World;

    static constexpr std::int32_t Npos = -1;
    static constexpr std::size_t MinRunLength = 4;  // on average

    void OnMatch(Entity entity);
    void OnUnmatch(Entity entity);
    void Append(Entity entity);
    void Compact();
    void Clear();
    void Touch() noexcept { ++_changes; }

    std::vector<PoolBase*> _include;
    std::vector<PoolBase*> _exclude;
    std::vector<Entity> _dense;
    std::vector<std::int32_t> _sparse;
    std::vector<Entity> _pending;
    std::size_t _holes = 0;
    int _locks = 0;
    std::uint64_t _changes = 0;
    std::shared_ptr<const std::vector<std::uint32_t>> _runs;
    std::uint64_t _runsAt = UINT64_MAX;  // count of changes when Runs was last asked
    bool _runsMade = false;
};

}  // namespace ecs
