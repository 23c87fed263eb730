#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Ostrel::Time::Control {

/// A one-shot result filled by a worker thread and picked up on the main loop's tick.
template <class T>
class PendingRequest {
public:
    /// True once the worker has delivered; then `Result()` may be read.
    bool IsDone() const { return _done.load(std::memory_order_acquire); }

    /// The delivered value. Only valid when `IsDone()`.
    const T& Result() const {
        std::lock_guard lock(_mutex);
        return *_result;
    }

    /// Called once by the worker.
    void Complete(T value) {
        {
            std::lock_guard lock(_mutex);
            _result.emplace(std::move(value));
        }
        _done.store(true, std::memory_order_release);
        _done.notify_all();
    }

    /// Blocks until the worker has delivered.
    void Wait() const { _done.wait(false, std::memory_order_acquire); }

    /// Asks the worker to give up early; its result is then ignored.
    void Cancel() { _cancelled.store(true, std::memory_order_relaxed); }
    bool IsCancelled() const { return _cancelled.load(std::memory_order_relaxed); }
    /// The flag a worker watches to stop early.
    const std::atomic<bool>& CancelFlag() const { return _cancelled; }

    /// An already finished request, for callers that know the answer at once.
    static std::shared_ptr<PendingRequest> Completed(T value) {
        auto request = std::make_shared<PendingRequest>();
        request->Complete(std::move(value));
        return request;
    }

private:
    mutable std::mutex _mutex;
    std::optional<T> _result;
    std::atomic<bool> _done{false};
    std::atomic<bool> _cancelled{false};
};

}  // namespace Ostrel::Time::Control
