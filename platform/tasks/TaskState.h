#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/UnobservedFailureHook.h"

namespace tasks::detail {

// The outcome of one task, shared by its coroutine (or completion source) and every
// Task handle. It outlives the coroutine frame, which frees itself when it ends.
struct TaskStateBase {
    bool done = false;
    bool canceled = false;
    bool observed = false;
    std::exception_ptr failure;
    std::coroutine_handle<> continuation;
    // The task whose coroutine awaits this one, when that is a task coroutine; lets a
    // caller find out who waits for whom (see TaskRef).
    std::weak_ptr<TaskStateBase> awaiter;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    // The last handle is gone: a failure nobody saw goes to the hook, once.
    ~TaskStateBase() {
        if (failure && !observed && !canceled) ReportUnobservedFailure(failure);
    }

    void Fail(std::exception_ptr e) {
        failure = std::move(e);
        try {
            std::rethrow_exception(failure);
        } catch (const OperationCanceled&) {
            canceled = true;
        } catch (...) {}
    }

    void Attach(std::coroutine_handle<> awaiting) {
        if (continuation) throw std::logic_error("tasks: a task can be awaited by one caller only");
        continuation = awaiting;
    }

    // Marks the task done and returns who should continue now (possibly nothing).
    std::coroutine_handle<> Complete() {
        done = true;
        awaiter.reset();
        return std::exchange(continuation, {});
    }

    void RethrowIfFailed() {
        observed = true;
        if (failure) std::rethrow_exception(failure);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;

    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    void TakeResult() { RethrowIfFailed(); }
};

}  // namespace tasks::detail
