#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskState.h"

namespace tasks {

/// A task completed by hand. Copies share one source. The awaiting task continues inside
/// SetResult / SetException / SetCanceled. When the last copy goes without completing,
/// the task ends as cancelled, so its awaiter is never left suspended forever.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _core(std::make_shared<Core>()) {}

    /// The task that completes with this source (one awaiter at a time).
    tasks::Task<T> Task() const { return tasks::Task<T>(_core->state); }

    bool IsCompleted() const { return _core->state->done; }

    /// Each Set... throws std::logic_error once the task has completed; Try... returns false.
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (IsCompleted()) return false;
        _core->state->value.emplace(std::move(value));
        Finish(*_core->state);
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (IsCompleted()) return false;
        Finish(*_core->state);
        return true;
    }
    bool TrySetException(std::exception_ptr failure) {
        if (IsCompleted()) return false;
        _core->state->Fail(std::move(failure));
        Finish(*_core->state);
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) { Check(TrySetResult(std::move(value))); }
    void SetResult() requires std::is_void_v<T> { Check(TrySetResult()); }
    void SetException(std::exception_ptr failure) { Check(TrySetException(std::move(failure))); }
    void SetCanceled() { Check(TrySetCanceled()); }

private:
    using State = detail::TaskState<T>;

    struct Core {
        std::shared_ptr<State> state = std::make_shared<State>();
        Core() = default;
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core() {
            if (state->done) return;
            state->Fail(std::make_exception_ptr(OperationCanceled()));
            Finish(*state);
        }
    };

    static void Finish(State& state) {
        if (auto next = state.Complete()) next.resume();
    }
    static void Check(bool done) {
        if (!done) throw std::logic_error("tasks: the completion source has already completed");
    }

    std::shared_ptr<Core> _core;
};

}  // namespace tasks
