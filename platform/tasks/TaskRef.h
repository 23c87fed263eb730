#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskState.h"

#include <coroutine>
#include <memory>
#include <type_traits>

namespace tasks {

class CurrentTaskAwaiter;

/// A weak reference to one task, whatever its result type, to ask who waits for whom:
/// a task waits for another when its coroutine awaits it, or awaits a task that waits
/// for it, and so on. Only awaits by task coroutines are seen.
class TaskRef {
public:
    TaskRef() = default;
    template <class T>
    explicit TaskRef(const Task<T>& task) : _state(task._state) {}

    /// Awaited inside a task coroutine, without suspending it, gives that coroutine's own
    /// task: `auto current = TaskRef::Current(); TaskRef self = co_await current;`
    static CurrentTaskAwaiter Current();

    /// False for an empty reference or a task that is gone.
    bool IsAlive() const { return !_state.expired(); }
    /// True when this task is waiting for `inner`, directly or through tasks awaiting
    /// each other; a task completed or never awaited ends the chain.
    bool WaitsFor(const TaskRef& inner) const;

private:
    friend class CurrentTaskAwaiter;
    std::weak_ptr<detail::TaskStateBase> _state;
};

class CurrentTaskAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> frame) noexcept {
        static_assert(std::is_base_of_v<detail::TaskPromiseTag, P>, "TaskRef::Current needs a task coroutine");
        _self._state = frame.promise().state;
        return false;  // goes on at once
    }
    TaskRef await_resume() const noexcept { return _self; }

private:
    TaskRef _self;
};

inline CurrentTaskAwaiter TaskRef::Current() { return {}; }

}  // namespace tasks
