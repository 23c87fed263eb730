/*
 * Cancel and Dispose act on one state that copies of the source and its tokens share; a linked
 * source has a state of its own, cancelled through registrations on the given tokens.
 */
#include "platform/tasks/CancellationSource.h"

#include <stdexcept>

namespace tasks {

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    // Weak, so that a long-lived parent token does not keep the linked state alive through its
    // callback.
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
}

void CancellationSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    _state->callbacks.Clear();
    _state->links.clear();
}

}  // namespace tasks
