#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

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
/// hold every included component, so nothing is checked per entity. Where the
/// iterator's entities also sit in the same order in the pools (entities made together
/// usually do) and nothing changed since the last pass, the pass walks the pools'
/// storage straight through instead of looking each entity up.
template <class... T>
class ComponentRange {
    static constexpr std::size_t Count = sizeof...(T);
    using Columns = std::array<std::size_t, Count>;

public:
    using Value = std::tuple<Entity, T&...>;

    class Cursor {
    public:
        Cursor(Filter* filter, std::tuple<Pool<T>*...> pools, const Columns& columns)
            : _filter(filter), _pools(pools), _columns(columns) {
            _runs = _filter->Runs();  // before locking: should it throw, nothing is held
            _filter->Lock();
            _slots = _filter->Data();
            _end = _filter->Slots();
            _stride = _filter->RunStride();
            _seen = _filter->Changes();
            if (_runs) {
                _run = _runs->data();
                _runsEnd = _run + _runs->size();
                StartRun();
            } else {
                _lookUp = true;
                Advance(false);
            }
        }
        Cursor(Cursor&& other) noexcept
            : _filter(std::exchange(other._filter, nullptr)), _pools(other._pools), _columns(other._columns),
              _slots(other._slots), _index(other._index), _first(other._first), _stop(other._stop), _end(other._end),
              _at(other._at), _runs(std::move(other._runs)), _run(other._run), _runsEnd(other._runsEnd),
              _stride(other._stride), _seen(other._seen), _lookUp(other._lookUp), _done(other._done) {}
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        Cursor& operator=(Cursor&&) = delete;
        ~Cursor() {
            if (_filter) _filter->Unlock();
        }

        Value operator*() const {
            if (_lookUp) return Look(std::index_sequence_for<T...>{});
            return Walk(std::index_sequence_for<T...>{});
        }
        Cursor& operator++() {
            // Read before moving on: the body of the loop may have changed the pools.
            const bool changed = _filter->Changes() != _seen;
            ++_index;
            if (changed || _index == _stop) [[unlikely]]
                Advance(changed);
            return *this;
        }
        // A flag rather than an index test, so the loop over a stretch has one exit only
        // (the compiler can then vectorise it).
        bool operator==(Iterator::Sentinel) const { return _done; }

    private:
        template <std::size_t... I>
        Value Look(std::index_sequence<I...>) const {
            const Entity entity = _slots[_index];
            return Value(entity, std::get<I>(_pools)->GetUnchecked(entity)...);
        }
        // Indexed from the stretch's start rather than stepped, so a loop over a stretch
        // has no work outside its body.
        template <std::size_t... I>
        Value Walk(std::index_sequence<I...>) const {
            const std::size_t offset = _index - _first;
            return Value(_slots[_index], std::get<I>(_at)[offset]...);
        }

        // Moves to the next stretch or, without stretches or once anything changed during
        // this pass, to the next entity still listed. (`_seen` and `_lookUp` stay as the
        // pass started: kept constant, they let the compiler vectorise a loop whose body
        // cannot change the pools.)
        void Advance(bool changed) {
            if (!changed && !_lookUp) {
                _run += _stride;
                StartRun();
                return;
            }
            while (_index < _end && _slots[_index] == NullEntity) ++_index;
            if (_index >= _end) {
                _done = true;
                return;
            }
            _first = _index;
            _stop = _index + 1;
            if (!_lookUp) {
                LookUp(_slots[_index], std::index_sequence_for<T...>{});
                return;
            }
            // Components are looked up as entities are visited, so until something changes
            // the pass only has to stop at holes (there are some in a pass nested in one
            // that removed entities).
            if (changed) return;
            if (_filter->Count() == _end) {
                _stop = _end;
                return;
            }
            while (_stop < _end && _slots[_stop] != NullEntity) ++_stop;
        }
        void StartRun() {
            if (_run == _runsEnd) {
                _index = _end;
                _done = true;
                return;
            }
            _index = _run[0];
            _first = _index;
            _stop = _index + _run[1];
            Locate(std::index_sequence_for<T...>{});
        }
        template <std::size_t... I>
        void Locate(std::index_sequence<I...>) {
            ((std::get<I>(_at) = std::get<I>(_pools)->_data.data() + _run[2 + _columns[I]]), ...);
        }
        template <std::size_t... I>
        void LookUp(Entity entity, std::index_sequence<I...>) {
            ((std::get<I>(_at) = &std::get<I>(_pools)->GetUnchecked(entity)), ...);
        }

        Filter* _filter;
        std::tuple<Pool<T>*...> _pools;
        Columns _columns;
        const Entity* _slots = nullptr;
        std::size_t _index = 0;
        std::size_t _first = 0;  // start of the current stretch
        std::size_t _stop = 0;   // its end
        std::size_t _end = 0;
        std::tuple<T*...> _at;
        std::shared_ptr<const std::vector<std::uint32_t>> _runs;
        const std::uint32_t* _run = nullptr;
        const std::uint32_t* _runsEnd = nullptr;
        std::size_t _stride = 0;
        std::uint64_t _seen = 0;
        bool _lookUp = false;  // no stretches: components are looked up as in a plain pass
        bool _done = false;
    };

    ComponentRange(Filter& filter, Pool<T>&... pools) : _filter(&filter), _pools(&pools...) {
        const auto& include = filter.Include();
        auto column = [&include](const PoolBase& pool) {
            const auto found = std::find(include.begin(), include.end(), &pool);
            if (found == include.end())
                throw std::logic_error("ecs: With(" + pool.TypeName() + ") on an iterator that does not include it");
            return static_cast<std::size_t>(found - include.begin());
        };
        _columns = Columns{column(pools)...};
    }

    Cursor begin() const { return Cursor(_filter, _pools, _columns); }
    Iterator::Sentinel end() const { return {}; }

private:
    Filter* _filter;
    std::tuple<Pool<T>*...> _pools;
    Columns _columns{};
};

template <class... T>
ComponentRange<T...> Iterator::With(Pool<T>&... pools) const {
    return ComponentRange<T...>(Bound(), pools...);
}

}  // namespace ecs
