#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace com::ostrelgames::uieventsystem::Runtime {

template <class T>
concept UIEvent = std::derived_from<T, UIEventBase>;

/// Listeners by event type. The key is the type named at dispatch, not the event's
/// runtime class: a listener for a base type does not hear a derived event.
/// Listeners run in the order they were added (twice added, twice called). Adding
/// and removing during a dispatch are safe: a listener added then first runs at the
/// next dispatch, one removed then is not called any more. Main thread only.
class EventDispatcher {
    struct State;
    /// Names a member listener (object and member function), as a delegate would.
    struct Key {
        const void* target = nullptr;
        std::type_index method = typeid(void);
        std::string bytes;
        bool operator==(const Key&) const = default;
    };

public:
    template <UIEvent T>
    using Callback = std::function<void(T&)>;

    /// One subscription. Dispose removes its callback once: a member listener by its
    /// last added occurrence (as RemoveEventListener does), any other callback exactly.
    /// Later calls, and calls after the dispatcher is gone, do nothing. Dropping it
    /// without Dispose keeps the subscription.
    template <UIEvent T>
    class EventListenerUnsubscriber {
    public:
        EventListenerUnsubscriber() = default;
        void Dispose() {
            if (auto state = _state.lock()) {
                if (_key)
                    EventDispatcher::RemoveLast(*state, typeid(T), *_key);
                else
                    EventDispatcher::Remove(*state, typeid(T), _id);
            }
            _state.reset();
        }

    private:
        friend class EventDispatcher;
        EventListenerUnsubscriber(std::weak_ptr<State> state, std::uint64_t id, std::optional<Key> key)
            : _state(std::move(state)), _id(id), _key(std::move(key)) {}
        std::weak_ptr<State> _state;
        std::uint64_t _id = 0;
        std::optional<Key> _key;
    };

    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <UIEvent T>
    EventListenerUnsubscriber<T> AddEventListener(Callback<T> callback) {
        return {_state, Add(typeid(T), std::nullopt, Erase<T>(std::move(callback))), std::nullopt};
    }

    /// A member function as listener, so it can later be removed by naming it again.
    template <UIEvent T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, T&>
        EventListenerUnsubscriber<T> AddEventListener(Owner* owner, Method method) {
        Key key = KeyOf(owner, method);
        const auto id = Add(typeid(T), key, Erase<T>([owner, method](T& event) { std::invoke(method, owner, event); }));
        return {_state, id, std::move(key)};
    }

    /// Removes the last added occurrence of that member listener; one that was never
    /// added changes nothing.
    template <UIEvent T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveEventListener(Owner* owner, Method method) { RemoveLast(*_state, typeid(T), KeyOf(owner, method)); }

    template <UIEvent T>
    void RemoveEventListener(EventListenerUnsubscriber<T>& subscription) {
        subscription.Dispose();
    }

    /// Calls T's listeners with the event; nothing when it has none.
    template <UIEvent T>
    void DispatchEvent(T& event) const {
        Dispatch(_state, typeid(T), &event);
    }
    template <UIEvent T>
    void DispatchEvent(T&& event) const {
        DispatchEvent(static_cast<T&>(event));
    }

    void RemoveAllListeners();

    /// Listeners of T now; a type is known only while it has at least one.
    template <UIEvent T>
    std::size_t ListenerCount() const {
        return Count(typeid(T));
    }
    /// Event types with listeners.
    std::size_t TypeCount() const;

private:
    using Erased = std::function<void(void*)>;

    template <UIEvent T>
    static Erased Erase(Callback<T> callback) {
        return [callback = std::move(callback)](void* event) { callback(*static_cast<T*>(event)); };
    }

    template <class Owner, class Method>
    static Key KeyOf(Owner* owner, Method method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return {owner, typeid(Method), std::move(bytes)};
    }

    std::uint64_t Add(std::type_index type, std::optional<Key> key, Erased call);
    static void RemoveLast(State& state, std::type_index type, const Key& key);
    static void Remove(State& state, std::type_index type, std::uint64_t id);
    static void Dispatch(std::shared_ptr<State> state, std::type_index type, void* event);
    std::size_t Count(std::type_index type) const;

    std::shared_ptr<State> _state;
};

}  // namespace com::ostrelgames::uieventsystem::Runtime
