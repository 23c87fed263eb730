#pragma once

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

#include <deque>
#include <memory>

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

    /// Completes when every earlier operation has released its turn.
    tasks::Task<Turn> Acquire();
    /// Ends every waiting operation with OperationCanceled (the container is going away).
    void CancelWaiting();
    bool Busy() const;

private:
    std::shared_ptr<Turn::State> _state;
};

}  // namespace Windows
