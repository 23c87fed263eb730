#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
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

private:
    friend class PoolBase;
    friend class World;

    static constexpr std::int32_t Npos = -1;

    void OnMatch(Entity entity);
    void OnUnmatch(Entity entity);
    void Append(Entity entity);
    void Compact();
    void Clear();

    std::vector<PoolBase*> _include;
    std::vector<PoolBase*> _exclude;
    std::vector<Entity> _dense;
    std::vector<std::int32_t> _sparse;
    std::vector<Entity> _pending;
    std::size_t _holes = 0;
    int _locks = 0;
};

}  // namespace ecs
