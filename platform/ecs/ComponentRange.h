#pragma once

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "platform/ecs/Filter.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/Pool.h"

namespace ecs {

/// One pass of an iterator that also hands out included components:
///
///     for (auto [e, position, velocity] : it.With(aspect.Positions, aspect.Velocities))
///
/// Same rules as a plain pass. The references are valid until the next add or remove
/// on their pool. Faster than Get in the loop body: a visited entity is known to
/// hold every included component, so nothing is checked per entity.
template <class... T>
class ComponentRange {
public:
    using Value = std::tuple<Entity, T&...>;

    class Cursor {
    public:
        Cursor(Filter* filter, std::tuple<Pool<T>*...> pools) : _inner(filter), _pools(pools) {}

        Value operator*() const {
            const Entity entity = *_inner;
            return std::apply([entity](Pool<T>*... pools) { return Value(entity, pools->GetUnchecked(entity)...); },
                              _pools);
        }
        Cursor& operator++() {
            ++_inner;
            return *this;
        }
        bool operator==(Iterator::Sentinel end) const { return _inner == end; }

    private:
        Iterator::Cursor _inner;
        std::tuple<Pool<T>*...> _pools;
    };

    ComponentRange(Filter& filter, Pool<T>&... pools) : _filter(&filter), _pools(&pools...) {
        const auto& include = filter.Include();
        auto included = [&include](const PoolBase& pool) {
            if (std::find(include.begin(), include.end(), &pool) == include.end())
                throw std::logic_error("ecs: With(" + pool.TypeName() + ") on an iterator that does not include it");
        };
        (included(pools), ...);
    }

    Cursor begin() const { return Cursor(_filter, _pools); }
    Iterator::Sentinel end() const { return {}; }

private:
    Filter* _filter;
    std::tuple<Pool<T>*...> _pools;
};

template <class... T>
ComponentRange<T...> Iterator::With(Pool<T>&... pools) const {
    return ComponentRange<T...>(Bound(), pools...);
}

}  // namespace ecs
