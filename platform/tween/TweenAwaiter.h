#pragma once

#include <coroutine>
#include <memory>

namespace tween {

class TweenCore;

/// Plain C++20 awaiter of a tween, usable from any coroutine type. The coroutine
/// resumes inside the runner's tick (the main loop) when the tween completes or is
/// killed; `co_await` yields true when it completed, false when it was killed
/// (a tween that is already gone counts as killed unless it is known to have completed).
class TweenAwaiter {
public:
    explicit TweenAwaiter(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}
    TweenAwaiter(const TweenAwaiter&) = delete;
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;
    TweenAwaiter(TweenAwaiter&& other) noexcept : _core(std::move(other._core)) {}
    TweenAwaiter& operator=(TweenAwaiter&&) = delete;
    /// Unregisters, so a coroutine destroyed while suspended is never resumed.
    ~TweenAwaiter();

    bool await_ready() noexcept;
    /// Does not suspend when the tween is already gone.
    bool await_suspend(std::coroutine_handle<> handle);
    bool await_resume() const noexcept { return _completed; }

private:
    friend class TweenCore;

    std::weak_ptr<TweenCore> _core;
    std::coroutine_handle<> _handle;
    bool _completed = false;
    bool _registered = false;
};

}  // namespace tween
