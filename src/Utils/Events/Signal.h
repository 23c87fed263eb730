#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Utils::Events {

/// A plain in-process event that a view exposes and a presenter listens to.
/// `Signal<>` has no argument, `Signal<T>` one. Listeners run in the order they were
/// added. Adding and removing are safe from any thread and during Invoke: a listener
/// added during Invoke first runs at the next Invoke; one removed during Invoke is not
/// called any more, even later in the same Invoke (its owner may be gone by then).
/// A listener that throws stops the rest; the exception reaches the caller of Invoke.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    /// Names one added listener; adding the same callback twice gives two ids.
    struct ListenerId {
        uint64_t value = 0;
        bool operator==(const ListenerId&) const = default;
    };

    Signal() : _handlers(std::make_shared<const List>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds a listener at the end of the list.
    ListenerId AddListener(Callback callback) {
        auto listener = std::make_shared<Listener>();
        listener->id = _nextId.fetch_add(1, std::memory_order_relaxed);
        listener->callback = std::move(callback);
        std::shared_ptr<const List> current = _handlers.load();
        std::shared_ptr<const List> next;
        do {
            auto list = std::make_shared<List>(*current);
            list->push_back(listener);
            next = std::move(list);
        } while (!_handlers.compare_exchange_weak(current, next));
        return {listener->id};
    }

    /// Removes that listener; false when it is not (or no longer) in the list.
    bool RemoveListener(ListenerId id) {
        std::shared_ptr<const List> current = _handlers.load();
        std::shared_ptr<Listener> removed;
        std::shared_ptr<const List> next;
        do {
            auto it = std::find_if(current->begin(), current->end(), [&](const auto& l) { return l->id == id.value; });
            if (it == current->end()) return false;
            removed = *it;
            auto list = std::make_shared<List>(*current);
            list->erase(list->begin() + (it - current->begin()));
            next = std::move(list);
        } while (!_handlers.compare_exchange_weak(current, next));
        removed->removed.store(true, std::memory_order_release);
        return true;
    }

    /// Calls every listener on the calling thread.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = _handlers.load();
        for (const auto& listener : *snapshot)
            if (!listener->removed.load(std::memory_order_acquire)) listener->callback(args...);
    }

    size_t ListenerCount() const { return _handlers.load()->size(); }

private:
    struct Listener {
        uint64_t id = 0;
        Callback callback;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::atomic<std::shared_ptr<const List>> _handlers;
    std::atomic<uint64_t> _nextId{1};
};

}  // namespace Utils::Events
