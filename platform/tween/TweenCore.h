#pragma once

#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace tween {

class SequenceCore;
class TweenAwaiter;
class TweenRunner;

/// How a tween stopped being alive.
enum class TweenEnd { Completed, Killed };

/// The state of one tween, shared by the runner (or a parent sequence) and weak handles.
/// Time `total` counts from creation and includes the delay.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;

    TweenCore(float duration, Ease ease);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    /// Delay plus every loop; infinity for endless loops of a non-zero duration.
    double FullDuration() const;
    /// Moves to `total` and applies the value. Returns true when this call reached the end.
    bool Goto(double total, bool silent = false);
    /// Advances a top-level tween by `dt` and finishes it when it reaches its end.
    void Step(double dt);
    /// Jumps to the end, calls on-complete and ends the tween.
    void CompleteNow();
    /// Ends the tween: on-kill (when `callbacks`), then awaiting coroutines resume.
    void End(TweenEnd how, bool callbacks);
    /// Back to the start values, playing; start values already taken are kept.
    void Restart();
    /// Swaps the end value with the target's current value and jumps there now.
    virtual void MakeFrom() {}
    /// Forgets that the end was reached, so it is reported again (loops of a parent).
    virtual void ResetCrossing();

    bool LinkAlive() const;
    bool Alive() const { return _alive; }
    bool Started() const { return _started; }
    /// Placed on its timeline since it was last rewound (ResetCrossing).
    bool Placed() const { return _lastApplied >= 0.0; }
    bool Nested() const { return parent != nullptr; }
    float Duration() const { return _duration; }
    double Elapsed() const;
    TweenEnd EndedBy() const { return _endedBy; }

    /// What the Tween handle sets; read by the runner and sequences.
    struct Settings {
        float delay = 0.f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Linear;
        std::function<float(float)> customEase;
        bool unscaled = false;
        bool relative = false;
        bool paused = false;
        std::function<bool()> link;
        const void* target = nullptr;
        Callback onStart, onUpdate, onComplete, onKill;
    };
    Settings settings;
    TweenRunner* runner = nullptr;
    SequenceCore* parent = nullptr;

protected:
    /// Takes start values; called once, when the delay has passed.
    virtual void Startup() {}
    /// Applies eased progress of loop `loopIndex` to the target.
    virtual void Apply(int loopIndex, double eased) = 0;
    /// Lets a sequence end its children with it.
    virtual void OnEnded(bool /*callbacks*/) {}
    void Fire(const Callback& callback);

    float _duration;

private:
    friend class TweenAwaiter;
    friend class SequenceCore;

    double EaseOf(double progress) const;
    void ReachedEndInSequence();
    void ResumeWaiters();

    double _time = 0.0;
    double _lastApplied = -1.0;
    bool _alive = true;
    bool _started = false;
    bool _completing = false;
    bool _ending = false;
    TweenEnd _endedBy = TweenEnd::Killed;
    std::vector<TweenAwaiter*> _waiters;
};

}  // namespace tween
