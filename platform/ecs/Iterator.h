#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ecs/AspectField.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/TypeName.h"

namespace ecs {

class Aspect;
class World;
template <class T>
class Pool;
template <class T>
class PoolRef;
template <class... T>
class ComponentRange;

/// Entities holding every included component and none of the excluded ones.
///
///     for (ecs::Entity e : aspect.PlayerIt) { ... }
///
/// Order: entities are visited in the order they started matching (for an iterator
/// made after entities exist: the order of its smallest included pool). When an
/// entity stops matching outside a pass, the last one takes its place; when it
/// stops during a pass, the order of the others is kept.
///
/// During a pass it is safe to add or remove components, create entities and delete
/// any entity: entities that no longer match are skipped, entities that start
/// matching are not visited by this pass (the next pass sees them). Passes may nest.
class Iterator : public AspectField {
public:
    class Sentinel {};

    /// One pass; holds the filter locked while alive.
    class Cursor {
    public:
        explicit Cursor(Filter* filter) : _filter(filter) {
            _filter->Lock();
            _data = _filter->Data();
            _end = _filter->Slots();
            while (_index < _end && _data[_index] == NullEntity) ++_index;
        }
        Cursor(Cursor&& other) noexcept
            : _filter(std::exchange(other._filter, nullptr)), _data(other._data), _index(other._index),
              _end(other._end) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        Cursor& operator=(Cursor&&) = delete;
        ~Cursor() {
            if (_filter) _filter->Unlock();
        }

        Entity operator*() const { return _data[_index]; }
        Cursor& operator++() {
            do ++_index;
            while (_index < _end && _data[_index] == NullEntity);
            return *this;
        }
        bool operator==(Sentinel) const { return _index >= _end; }

    private:
        Filter* _filter;
        const Entity* _data = nullptr;
        std::size_t _index = 0;
        std::size_t _end = 0;
    };

    /// An aspect field, bound when the aspect is attached.
    Iterator(Aspect& owner, std::vector<TypeKey> include, std::vector<TypeKey> exclude);
    /// Bound to `world` at once; must not outlive it (it is unbound if the world dies first).
    Iterator(World& world, std::vector<TypeKey> include, std::vector<TypeKey> exclude);
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator() override;

    bool IsBound() const { return _filter != nullptr; }
    Cursor begin() const { return Cursor(&Bound()); }
    Sentinel end() const { return {}; }

    /// Matching entities now (entities that started matching during a running pass
    /// are counted once it ends).
    std::size_t Count() const { return Bound().Count(); }
    bool Empty() const { return Count() == 0; }
    /// The entity a pass would visit first.
    std::optional<Entity> First() const { return Bound().First(); }
    /// A pass that also hands out components of included pools (see ComponentRange).
    template <class... T>
    ComponentRange<T...> With(Pool<T>&... pools) const;
    template <class... T>
    ComponentRange<T...> With(const PoolRef<T>&... pools) const {
        return With(*pools...);
    }

    /// True when a new pass would visit `entity`.
    bool Contains(Entity entity) const { return Bound().Contains(entity); }

private:
    friend class World;

    // Inline: every pass of every system starts here.
    Filter& Bound() const {
        if (!_filter) [[unlikely]]
            ThrowUnbound();
        return *_filter;
    }
    [[noreturn]] static void ThrowUnbound();
    void BindIterators(World& world) override;
    void Unbind() override;

    std::vector<TypeKey> _include;
    std::vector<TypeKey> _exclude;
    Filter* _filter = nullptr;
    World* _standaloneWorld = nullptr;
};

/// Included component types of an It.
template <class... T>
struct Inc {};
/// Excluded component types of an It.
template <class... T>
struct Exc {};

template <class Include, class Exclude = Exc<>>
class It;

/// A typed iterator: `ecs::It<ecs::Inc<A, B>, ecs::Exc<C>> Name{*this};` in an aspect,
/// or `{world}` on its own.
template <class... I, class... E>
class It<Inc<I...>, Exc<E...>> final : public Iterator {
    static_assert(sizeof...(I) > 0, "an iterator needs at least one included component");

public:
    explicit It(Aspect& owner) : Iterator(owner, {TypeKey::Of<I>()...}, {TypeKey::Of<E>()...}) {}
    explicit It(World& world) : Iterator(world, {TypeKey::Of<I>()...}, {TypeKey::Of<E>()...}) {}
};

}  // namespace ecs

#include "platform/ecs/ComponentRange.h"
