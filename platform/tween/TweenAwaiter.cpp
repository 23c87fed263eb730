/*
 * Parks a coroutine by listing a raw pointer to its awaiter in the tween; the tween clears the
 * registered flag before resuming it, and the destructor unlists an awaiter that is still
 * registered.
 */
#include "platform/tween/TweenAwaiter.h"

#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace tween {

TweenAwaiter::~TweenAwaiter() {
    if (!_registered) return;
    if (auto core = _core.lock()) {
        auto& list = core->_waiters;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

bool TweenAwaiter::await_ready() noexcept {
    auto core = _core.lock();
    if (core && core->Alive()) return false;
    _completed = core && core->EndedBy() == TweenEnd::Completed;
    return true;
}

bool TweenAwaiter::await_suspend(std::coroutine_handle<> handle) {
    auto core = _core.lock();
    // Returning false lets the coroutine go on at once, and co_await yields false.
    if (!core || !core->Alive()) return false;
    _handle = handle;
    _registered = true;
    core->_waiters.push_back(this);
    return true;
}

}  // namespace tween
