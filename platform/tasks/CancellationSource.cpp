#include "platform/tasks/CancellationSource.h"

#include <stdexcept>

#include "platform/tasks/OperationCanceled.h"

namespace tasks {

namespace detail {

void CancellationState::Cancel() {
    if (canceled || disposed) return;
    canceled = true;
    callbacks.Raise();
    callbacks.Clear();
    links.clear();
}

}  // namespace detail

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
        try {
            callback();
        } catch (...) {
            if (auto state = weak.lock(); state && !state->callbackFailure)
                state->callbackFailure = std::current_exception();
        }
    });
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            linked._state->Cancel();
            break;
        }
        linked._state->links.push_back(token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return linked;
}

void CancellationSource::Cancel() {
    if (_state->disposed) throw std::logic_error("tasks: Cancel on a disposed CancellationSource");
    _state->Cancel();
    if (auto failure = std::exchange(_state->callbackFailure, nullptr)) std::rethrow_exception(failure);
}

void CancellationSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    _state->callbacks.Clear();
    _state->links.clear();
}

}  // namespace tasks
