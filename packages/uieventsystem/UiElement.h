#pragma once

#include "packages/uieventsystem/EventDispatcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace com::ostrelgames::uieventsystem::Runtime {

/// A UI behaviour whose events bubble up: an event dispatched here reaches this
/// element's listeners, then those of each element above it, up to the window's root.
class UiElement : public engine::Component {
public:
    /// The nearest element above this one, found once when the element is created;
    /// null when there is none or it has been destroyed.
    UiElement* Parent() const { return _parent.Get(); }

    template <UIEvent T>
    EventDispatcher::EventListenerUnsubscriber<T> AddEventListener(EventDispatcher::Callback<T> callback) {
        return _eventDispatcher.AddEventListener<T>(std::move(callback));
    }
    template <UIEvent T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, T&>
        EventDispatcher::EventListenerUnsubscriber<T> AddEventListener(Owner* owner, Method method) {
        return _eventDispatcher.AddEventListener<T>(owner, method);
    }
    template <UIEvent T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveEventListener(Owner* owner, Method method) { _eventDispatcher.RemoveEventListener<T>(owner, method); }
    template <UIEvent T>
    void RemoveEventListener(EventDispatcher::EventListenerUnsubscriber<T>& subscription) {
        subscription.Dispose();
    }
    void RemoveAllListeners() { _eventDispatcher.RemoveAllListeners(); }

    /// Runs the listeners of T here, then on each parent element in turn; stops once
    /// the event is handled or there is no parent left. Listeners may destroy elements
    /// of the chain meanwhile.
    template <UIEvent T>
    void DispatchEvent(T& event) {
        engine::Handle<UiElement> current(this);
        while (UiElement* element = current.Get()) {
            engine::Handle<UiElement> next = element->_parent;  // read first: listeners may free `element`
            element->_eventDispatcher.DispatchEvent(event);
            if (event.IsHandled()) return;
            current = next;
        }
    }
    template <UIEvent T>
    void DispatchEvent(T&& event) {
        DispatchEvent(static_cast<T&>(event));
    }

    const EventDispatcher& Dispatcher() const { return _eventDispatcher; }

protected:
    /// Finds Parent. Overrides call this first.
    void Awake() override;

private:
    engine::Handle<UiElement> _parent;
    // Exists from construction, so listeners may be added before the element awakes.
    EventDispatcher _eventDispatcher;
};

}  // namespace com::ostrelgames::uieventsystem::Runtime
