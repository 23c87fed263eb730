#include "platform/tween/TweenCore.h"

#include "platform/tween/Eases.h"
#include "platform/tween/TweenAwaiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {

TweenCore::TweenCore(float duration, Ease ease) : _duration(std::isfinite(duration) ? std::max(duration, 0.f) : 0.f) {
    settings.ease = ease;
}

TweenCore::~TweenCore() {
    // Dropped without ending (its runner was destroyed): the awaiters must not reach
    // back into this freed tween when their coroutines are destroyed later.
    for (auto* waiter : _waiters) waiter->_registered = false;
}

double TweenCore::FullDuration() const {
    const double delay = settings.delay;
    if (_duration <= 0.f) return delay;
    if (settings.loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(_duration) * std::max(settings.loops, 1);
}

double TweenCore::Elapsed() const { return std::max(0.0, _time - settings.delay); }

bool TweenCore::LinkAlive() const { return !settings.link || settings.link(); }

double TweenCore::EaseOf(double progress) const {
    // Linear stays in double so a long sequence places its callbacks on the exact frame.
    if (settings.ease == Ease::Linear) return progress;
    const auto p = static_cast<float>(progress);
    if (settings.ease == Ease::Custom) return settings.customEase ? settings.customEase(p) : p;
    return Eases::Evaluate(settings.ease, p);
}

void TweenCore::Fire(const Callback& callback) {
    if (!callback || !_alive) return;
    Callback copy = callback;  // the callback may replace itself
    copy();
}

bool TweenCore::Goto(double total, bool silent) {
    if (!_alive) return false;
    auto self = shared_from_this();
    if (!LinkAlive()) {
        End(TweenEnd::Killed, false);
        return false;
    }
    const double full = FullDuration();
    total = std::clamp(total, 0.0, full);
    const double previous = _lastApplied;
    _time = total;
    if (total < settings.delay && !_started) return false;
    if (!_started) {
        _started = true;
        Startup();
        if (!silent) Fire(settings.onStart);
        if (!_alive) return false;
    }

    int loop = 0;
    double progress = 1.0;
    if (_duration > 0.f) {
        const double t = std::max(0.0, total - settings.delay);
        const double loops = std::floor(t / _duration);
        const bool finite = settings.loops >= 0;
        const int lastLoop = std::max(settings.loops, 1) - 1;
        if (finite && loops > lastLoop) {
            loop = lastLoop;
        } else {
            loop = loops > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(loops);
            progress = (t - loops * _duration) / _duration;
        }
    } else {
        loop = std::max(settings.loops, 1) - 1;
    }
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;

    _lastApplied = total;
    Apply(loop, EaseOf(std::clamp(progress, 0.0, 1.0)));
    if (!_alive) return false;
    if (!silent) Fire(settings.onUpdate);
    if (!_alive) return false;
    return previous < full && total >= full;
}

void TweenCore::Step(double dt) {
    auto self = shared_from_this();
    if (Goto(_time + dt) && _alive) {
        Fire(settings.onComplete);
        End(TweenEnd::Completed, true);
    }
}

void TweenCore::CompleteNow() {
    // Completing from the on-update that completing itself raises must not recurse.
    if (!_alive || _completing) return;
    _completing = true;
    auto self = shared_from_this();
    // Endless loops complete at the end of their first loop.
    const double end = settings.loops < 0 ? settings.delay + static_cast<double>(_duration) : FullDuration();
    Goto(end);
    if (!_alive) return;
    Fire(settings.onComplete);
    End(TweenEnd::Completed, true);
}

void TweenCore::End(TweenEnd how, bool callbacks) {
    // A child's on-kill may kill its sequence while the sequence is ending it.
    if (!_alive || _ending) return;
    _ending = true;
    auto self = shared_from_this();
    _endedBy = how;
    OnEnded(callbacks);
    if (callbacks && settings.onKill) {
        Callback copy = settings.onKill;
        _alive = false;
        copy();
    }
    _alive = false;
    ResumeWaiters();
}

void TweenCore::Restart() {
    if (!_alive) return;
    auto self = shared_from_this();
    if (_started) Goto(0.0, true);
    if (!_alive) return;
    _time = 0.0;
    ResetCrossing();
    settings.paused = false;
}

void TweenCore::ResetCrossing() { _lastApplied = -1.0; }

void TweenCore::ReachedEndInSequence() {
    Fire(settings.onComplete);
    if (!_alive) return;
    _endedBy = TweenEnd::Completed;
    ResumeWaiters();
}

void TweenCore::ResumeWaiters() {
    // One at a time: a resumed coroutine may destroy other awaiters of this tween.
    while (!_waiters.empty()) {
        TweenAwaiter* waiter = _waiters.front();
        _waiters.erase(_waiters.begin());
        waiter->_registered = false;
        waiter->_completed = _endedBy == TweenEnd::Completed;
        waiter->_handle.resume();
    }
}

}  // namespace tween
