#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

/// A UI callback list (a button's click, a slider's change). Listeners authored with the
/// view ("persistent") are kept apart from listeners added by code at run time, so that
/// RemoveAllListeners drops only the latter. Adding or removing during Invoke is safe:
/// the change applies from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    /// Adds a run-time listener; the id removes it again.
    ListenerId AddListener(Callback callback) { return Add(_runtime, std::move(callback)); }
    /// Removes one run-time listener; unknown ids are ignored.
    void RemoveListener(ListenerId id) { Remove(_runtime, id); }
    /// Drops every run-time listener; authored ones stay.
    void RemoveAllListeners() { _runtime.clear(); }

    /// Adds an authored listener (what a view template wires up).
    ListenerId AddPersistentListener(Callback callback) { return Add(_persistent, std::move(callback)); }
    void RemovePersistentListener(ListenerId id) { Remove(_persistent, id); }
    size_t PersistentListenerCount() const { return _persistent.size(); }
    size_t RuntimeListenerCount() const { return _runtime.size(); }

    /// Calls authored listeners first, then run-time ones, each in the order added.
    void Invoke(Args... args) {
        auto persistent = _persistent;
        auto runtime = _runtime;
        for (auto& e : persistent)
            if (e.callback) e.callback(args...);
        for (auto& e : runtime)
            if (e.callback) e.callback(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
    };
    ListenerId Add(std::vector<Entry>& list, Callback callback) {
        const ListenerId id = ++_nextId;
        list.push_back({id, std::move(callback)});
        return id;
    }
    static void Remove(std::vector<Entry>& list, ListenerId id) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->id == id) {
                list.erase(it);
                return;
            }
    }

    std::vector<Entry> _persistent;
    std::vector<Entry> _runtime;
    ListenerId _nextId = 0;
};

}  // namespace engine::ui
