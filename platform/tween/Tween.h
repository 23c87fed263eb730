#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenAwaiter.h"

#include <functional>
#include <memory>

namespace tween {

class TweenCore;

/// Weak handle of a tween made by a TweenRunner. Every call on a handle whose tween has
/// ended (or on an empty handle) does nothing, so handles may be kept and used late.
/// Settings are meant to be given before the tween starts (after its first tick).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}

    /// True until the tween completes or is killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds played, without the delay, over all loops so far.
    float Elapsed() const;
    /// Seconds of one loop, or of all loops (-1 when they are endless).
    float Duration(bool includeLoops = false) const;

    Tween& SetEase(Ease ease);
    /// Eases by a curve over normalised time 0..1.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetEase(std::function<float(float)> ease);
    Tween& SetDelay(float seconds);
    /// `loops` plays in total; -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Unscaled tweens follow real time and ignore the time scale.
    Tween& SetUpdate(bool unscaled);
    /// The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Plays from the given end value to the target's current value; jumps there now.
    Tween& From();
    /// Ties the tween to an object: checked every tick before the target is touched;
    /// once it is false the tween is killed without calling any of its callbacks.
    Tween& SetLink(std::function<bool()> alive);
    Tween& SetLink(std::weak_ptr<const void> owner);
    /// Tag for TweenRunner::KillTarget (usually the object whose value is tweened).
    Tween& SetTarget(const void* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    /// Called when the tween reaches its end (or is completed by Complete/Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    /// Called whenever the tween ends, after on-complete when it completed; not when its link died.
    Tween& OnKill(std::function<void()> callback);

    /// Not allowed on a tween inside a sequence: control the sequence instead.
    void Pause();
    void Play();
    void Restart();
    /// Jumps to the end value, calls on-complete, then on-kill. Endless loops end after their first loop.
    void Complete();
    /// Ends the tween where it is (on-kill only), or completes it first.
    void Kill(bool complete = false);

    /// Awaitable that ends when the tween completes or is killed; yields true when it completed.
    TweenAwaiter AsAwaitable() const { return TweenAwaiter(_core); }
    TweenAwaiter operator co_await() const { return AsAwaitable(); }

protected:
    friend class Sequence;

    std::shared_ptr<TweenCore> Lock() const { return _core.lock(); }
    /// The core when the handle may still change it.
    std::shared_ptr<TweenCore> Editable() const;

    std::weak_ptr<TweenCore> _core;
};

}  // namespace tween
