#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"

namespace Game::Blocks::Pools {

/// A pool driven by four actions, with a cap on idle objects. Objects that enter by
/// Release without having been made by Get do not change the created count, so it
/// may go below the idle count (the block pool relies on that). Idle objects are held
/// by handle: one destroyed elsewhere is skipped, never handed out.
template <class T>
class ActionObjectPool {
public:
    struct Actions {
        std::function<T*()> create;
        std::function<void(T*)> onGet;
        std::function<void(T*)> onRelease;
        std::function<void(T*)> onDestroy;
    };

    ActionObjectPool(Actions actions, int defaultCapacity, int maxIdle)
        : _actions(std::move(actions)), _maxIdle(maxIdle) {
        _idle.reserve(static_cast<std::size_t>(std::max(0, defaultCapacity)));
    }

    /// An idle object, or a new one (counted as created); then the get action.
    T* Get() {
        T* object = nullptr;
        while (!object && !_idle.empty()) {
            object = _idle.back().Get();
            _idle.pop_back();
        }
        if (!object) {
            object = _actions.create ? _actions.create() : nullptr;
            if (!object) return nullptr;
            ++_countAll;
        }
        if (_actions.onGet) _actions.onGet(object);
        return object;
    }

    /// The release action; kept idle below the cap, else uncounted and destroyed.
    void Release(T* object) {
        if (!object) return;
        if (_actions.onRelease) _actions.onRelease(object);
        if (CountInactive() < _maxIdle) {
            _idle.emplace_back(object);
        } else {
            --_countAll;
            if (_actions.onDestroy) _actions.onDestroy(object);
        }
    }

    /// The destroy action on every idle object; forgets them and the created count.
    void Clear() {
        auto idle = std::move(_idle);
        _idle.clear();
        for (auto& handle : idle)
            if (T* object = handle.Get(); object && _actions.onDestroy) _actions.onDestroy(object);
        _countAll = 0;
    }

    /// Idle entries; one destroyed elsewhere counts until a Get skips it.
    int CountInactive() const { return static_cast<int>(_idle.size()); }
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int MaxIdle() const { return _maxIdle; }

private:
    Actions _actions;
    int _maxIdle;
    int _countAll = 0;
    std::vector<engine::Handle<T>> _idle;
};

}  // namespace Game::Blocks::Pools
