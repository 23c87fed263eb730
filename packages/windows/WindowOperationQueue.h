#pragma once

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskRef.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Windows {

/// Lets window operations run one at a time, in the order they were asked for. An
/// operation awaits Acquire and holds the returned Turn until it is done.
class WindowOperationQueue {
public:
    /// Held while an operation runs; dropping it lets the next one go. It keeps the queue's
    /// state alive, so an operation outliving its container releases safely.
    class Turn {
    public:
        Turn() = default;
        Turn(Turn&& other) noexcept : _state(std::move(other._state)) {}
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        friend class WindowOperationQueue;
        struct State;
        explicit Turn(std::shared_ptr<State> state) : _state(std::move(state)) {}
        std::shared_ptr<State> _state;
    };

    WindowOperationQueue();

    /// Completes when every earlier operation has released its turn. `what` says what
    /// the operation does, for RefuseWaitsOf.
    tasks::Task<Turn> Acquire(std::string what);
    /// Ends every waiting operation with OperationCanceled (the container is going away).
    void CancelWaiting();
    /// Fails, with the text `reason(what)`, every waiting operation that `blocked` (a step
    /// the operation holding the turn awaits) waits for: neither could ever go on. The
    /// others keep their place.
    void RefuseWaitsOf(const tasks::TaskRef& blocked,
                       const std::function<std::string(const std::string& what)>& reason);
    bool Busy() const;
    bool HasWaiting() const;

private:
    std::shared_ptr<Turn::State> _state;
};

}  // namespace Windows
