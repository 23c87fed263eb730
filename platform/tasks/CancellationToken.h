#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "platform/tasks/CancellationState.h"

namespace tasks {

/// RAII registration of a cancellation callback: dropping it unregisters the callback.
using CancellationRegistration = core::Subscription;

/// Observes one CancellationSource. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    /// True once the source has been cancelled.
    bool IsCancellationRequested() const { return _state && _state->canceled; }
    /// False for None: such a token can never be cancelled.
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    /// Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` once when the source is cancelled (right away if it already is).
    /// Callbacks run in registration order inside CancellationSource::Cancel.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace tasks
