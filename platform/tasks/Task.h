#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/tasks/TaskState.h"

namespace tasks {

template <class T = void>
class Task;
class TaskRef;

namespace detail {

// Marks the promises of Task coroutines, whose state an awaited task may point back to.
struct TaskPromiseTag {};

template <class T>
struct Promise;

// Publishes the outcome, frees the frame, then continues the awaiting coroutine.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        auto state = std::move(frame.promise().state);
        auto next = state->Complete();
        frame.destroy();  // nothing of the frame (this awaiter included) is touched below
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase : TaskPromiseTag {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { state->Fail(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase<T> {
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() const noexcept {}
};

}  // namespace detail

/// A C++20 coroutine task on the main loop, like a C# async method: calling the
/// function runs it at once, up to its first real suspension (eager start). Its frame
/// belongs to the running coroutine, not to this handle, and frees itself when the
/// body ends; a wait the frame sits in is ended by the scheduler, its token or its
/// completion source, so no frame is left behind.
///
/// Dropping a Task does not stop it: it is then forgotten, exactly as with Forget(). A
/// failure of a task nobody awaits is handed to the unobserved-failure hook once;
/// OperationCanceled is never reported. A task is awaited by one caller only.
///
/// Warning: a coroutine that awaits a CompletionSource held only by its own frame can
/// never be resumed and its frame is never freed; keep such sources outside the frame.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// False for a default-made, moved-from or forgotten task.
    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    /// Completed with a failure other than cancellation.
    bool IsFaulted() const { return IsCompleted() && _state->failure && !_state->canceled; }
    bool IsCanceled() const { return IsCompleted() && _state->canceled; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->failure; }

    /// The result of a completed task; rethrows its failure. Throws std::logic_error when
    /// the task is still running.
    T GetResult() {
        if (!IsCompleted()) throw std::logic_error("tasks: the task has not completed");
        return _state->TakeResult();
    }

    /// Lets the task run on without anyone awaiting it; its failure goes to the hook.
    void Forget() { _state.reset(); }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const {
            if (!state) throw std::logic_error("tasks: awaiting an empty task");
            return state->done;
        }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            state->Attach(awaiting);
            if constexpr (std::is_base_of_v<detail::TaskPromiseTag, P>) state->awaiter = awaiting.promise().state;
        }
        T await_resume() { return state->TakeResult(); }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    /// Already completed tasks.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(value));
        state->Complete();
        return Task(std::move(state));
    }
    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->Complete();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr failure) {
        auto state = std::make_shared<State>();
        state->Fail(std::move(failure));
        state->Complete();
        return Task(std::move(state));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceled())); }

private:
    friend class TaskRef;
    std::shared_ptr<State> _state;
};

template <class T>
Task<T> detail::PromiseBase<T>::get_return_object() noexcept {
    return Task<T>(state);
}

}  // namespace tasks
