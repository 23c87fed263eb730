/*
 * Turns a callback into a subscription on the shared cancellation state, or runs it on the spot
 * when that state is already cancelled.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/tasks/OperationCanceled.h"

namespace tasks {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || _state->disposed || !callback) return {};
    if (_state->canceled) {
        callback();
        return {};
    }
    std::weak_ptr<detail::CancellationState> weak = _state;
    return _state->callbacks.Subscribe([weak, callback = std::move(callback)] {
        // The failure is stored, not thrown, so the remaining callbacks still run;
        // CancellationState::Cancel rethrows the first one afterwards.
        try {
            callback();
        } catch (...) {
            if (auto state = weak.lock(); state && !state->callbackFailure)
                state->callbackFailure = std::current_exception();
        }
    });
}

}  // namespace tasks
