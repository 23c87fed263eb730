#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/di/TypeName.h"

namespace di {

/// Typed signals between services. A signal type is declared once, then subscribed and
/// fired; subscribers run in subscription order, and unsubscribing (or subscribing)
/// during a fire is safe. Main thread only.
class SignalBus {
public:
    /// Makes signal S known to the bus; declaring it again does nothing.
    template <class S>
    void DeclareSignal() {
        auto& slot = _signals[std::type_index(typeid(S))];
        if (!slot) slot = std::make_unique<Typed<S>>();
    }

    template <class S>
    bool IsDeclared() const {
        return _signals.count(std::type_index(typeid(S))) > 0;
    }

    /// Calls `handler` on every fire of S until the subscription is dropped.
    /// Throws std::runtime_error when S was not declared.
    template <class S>
    core::Subscription Subscribe(std::function<void(const S&)> handler) {
        return Find<S>().event.Subscribe(std::move(handler));
    }

    /// Delivers `signal` to every subscriber of S. Throws when S was not declared.
    template <class S>
    void Fire(const S& signal = S{}) {
        Find<S>().event.Raise(signal);
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class S>
    struct Typed : Slot {
        core::Event<const S&> event;
    };

    template <class S>
    Typed<S>& Find() {
        auto it = _signals.find(std::type_index(typeid(S)));
        if (it == _signals.end()) throw std::runtime_error("di: signal '" + TypeName<S>() + "' was not declared");
        return static_cast<Typed<S>&>(*it->second);
    }

    std::unordered_map<std::type_index, std::unique_ptr<Slot>> _signals;
};

}  // namespace di
