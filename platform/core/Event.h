#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

/// RAII handle of one event subscription: unsubscribes when destroyed or reset.
/// Safe to outlive the event it came from.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(_unsubscribe, nullptr)) f();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

/// A multicast event. Handlers run in subscription order. A handler may subscribe
/// or unsubscribe (itself or others) during a raise: handlers added during a raise
/// are first called by the next raise, handlers removed during a raise are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{_state->nextId++, std::move(handler), true});
        _state->slots.push_back(slot);
        std::weak_ptr<State> weak = _state;
        const uint64_t id = slot->id;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Raise(Args... args) const {
        if (!_state || _state->slots.empty()) return;
        // Held: a handler may destroy the event itself.
        const std::shared_ptr<State> state = _state;
        auto snapshot = state->slots;
        struct Raising {
            State& s;
            explicit Raising(State& st) : s(st) { ++s.raising; }
            ~Raising() {
                // Handlers removed while they may have been running let go of what they hold now.
                if (--s.raising > 0 || !s.deadHolding) return;
                for (auto& slot : s.slots)
                    if (!slot->alive) slot->fn = nullptr;
                s.deadHolding = false;
            }
        } raising(*state);
        for (auto& slot : snapshot) {
            if (slot->alive) slot->fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    std::size_t Count() const { return _state ? _state->slots.size() - _state->dead : 0; }
    void Clear() {
        if (!_state) return;
        for (auto& s : _state->slots) s->alive = false;
        _state->slots.clear();
        _state->dead = 0;
    }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::size_t dead = 0;      // removed slots still in the list
        int raising = 0;           // raises of this event under way
        bool deadHolding = false;  // a slot removed during a raise still holds its handler
        uint64_t nextId = 1;
        void Remove(uint64_t id) {
            // Slots stay in subscription order, so their ids rise: a token with thousands of
            // waits registered finds each one without walking them all.
            const auto it = std::lower_bound(slots.begin(), slots.end(), id,
                                             [](const std::shared_ptr<Slot>& s, uint64_t v) { return s->id < v; });
            if (it == slots.end() || (*it)->id != id || !(*it)->alive) return;
            (*it)->alive = false;
            // What the handler holds goes now, unless a raise may be running it.
            if (raising == 0)
                (*it)->fn = nullptr;
            else
                deadHolding = true;
            // Removed slots leave the list in bulk, once they are half of it: one removal
            // no longer shifts every later slot.
            if (++dead * 2 < slots.size()) return;
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& s) { return !s->alive; }),
                        slots.end());
            dead = 0;
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace core
