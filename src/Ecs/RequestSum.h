#pragma once

#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"

namespace Ecs {

/// The request idiom of the run's set-up: adds `value(request)` of every entity of
/// `requests` to `start` and removes each request as it goes (an entity that held only
/// the request goes with it). Sums, never products: no request leaves `start`.
template <class Request, class Total, class Value>
Total SumAndRemoveRequests(const ecs::Iterator& requests, const ecs::PoolRef<Request>& pool, Total start, Value value) {
    Total total = start;
    for (const ecs::Entity entity : requests) {
        total += value(pool.Get(entity));
        pool.Remove(entity);
    }
    return total;
}

/// Gives every entity of `ships` the target component (added when missing) and lets
/// `set` fill it.
template <class Target, class Set>
void SetOnEach(const ecs::Iterator& ships, const ecs::PoolRef<Target>& pool, Set set) {
    for (const ecs::Entity entity : ships) set(pool.Ensure(entity));
}

}  // namespace Ecs
