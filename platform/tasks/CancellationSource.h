#pragma once

#include <initializer_list>
#include <memory>

#include "platform/tasks/CancellationState.h"
#include "platform/tasks/CancellationToken.h"

namespace tasks {

/// Signals cancellation to its tokens. Copies share one source. Main thread only.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is cancelled as soon as any of `tokens` is (at once if one already is).
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    /// Runs the registered callbacks once, in order; later calls do nothing. A waiting task
    /// resumes inside this call and ends with OperationCanceled. If a callback throws, the
    /// others still run and the first failure is rethrown at the end.
    /// Throws std::logic_error after Dispose.
    void Cancel();
    bool IsCancellationRequested() const { return _state->canceled; }
    CancellationToken Token() const { return CancellationToken(_state); }

    /// Drops every registration and link without cancelling; the tokens stay valid
    /// and report the state reached so far.
    void Dispose();
    bool IsDisposed() const { return _state->disposed; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace tasks
