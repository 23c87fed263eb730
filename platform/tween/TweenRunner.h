#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/Defaults.h"
#include "platform/tween/PathTweenCore.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweenCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace tween {

/// Owns and drives tweens; ticked once per frame by the main loop. The application
/// has a current runner; tests make local ones.
class TweenRunner {
public:
    TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    /// Drops every tween without callbacks; coroutines awaiting them are not resumed.
    ~TweenRunner();

    /// The runner set with SetCurrent, else one made on first use for the whole application.
    static TweenRunner& Current();
    /// Makes `runner` current (nullptr: back to the application one). The runner must
    /// outlive its time as current.
    static void SetCurrent(TweenRunner* runner);

    /// Advances every playing tween by the scaled or unscaled delta. Negative and
    /// non-finite deltas count as zero. Tweens made during a tick first move next tick.
    void Tick(float scaledDelta, float unscaledDelta);

    /// Tweens a target, read through `getter` when the tween starts, to `end`.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        return Adopt(
            std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration, Defaults::Ease));
    }
    /// Tweens a target from `from` to `end`; nothing is written before the tween starts.
    template <class T>
    Tween FromTo(std::function<void(T)> setter, T from, T end, float duration) {
        auto core = std::make_shared<ValueTweenCore<T>>(nullptr, std::move(setter), end, duration, Defaults::Ease);
        core->SetFrom(from);
        return Adopt(std::move(core));
    }
    /// A value tween: `onValue` receives every value from `from` to `to`.
    template <class T>
    Tween Value(T from, T to, float duration, std::function<void(T)> onValue) {
        return FromTo<T>(std::move(onValue), from, to, duration);
    }

    using Vector3Getter = std::function<engine::Vector3()>;
    using Vector3Setter = std::function<void(engine::Vector3)>;

    /// Pushes the value by `punch` and springs back around the start, ending on it.
    /// `vibrato`: swings per second; `elasticity` 0..1: how far it swings past the start.
    Tween Punch(Vector3Getter getter, Vector3Setter setter, engine::Vector3 punch, float duration,
                int vibrato = Defaults::Vibrato, float elasticity = Defaults::Elasticity);
    /// Shakes the value around its start, ending on it. `strength` per axis, `vibrato`
    /// shakes per second, `randomness` 0..180 degrees of each turn, `fadeOut` shrinks it.
    /// Directions come from this runner's random source, so a seeded runner repeats.
    Tween Shake(Vector3Getter getter, Vector3Setter setter, float duration, engine::Vector3 strength,
                int vibrato = Defaults::Vibrato, float randomness = Defaults::Randomness, bool fadeOut = true);

    Sequence CreateSequence();

    /// Kills every tween tagged with `target` (SetTarget); returns how many.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    /// Tweens alive at top level (not counting children of sequences).
    std::size_t ActiveCount() const;

    void SetRandomSeed(std::uint32_t seed);
    /// Replaces the random source of shakes; it returns values in 0..1.
    void SetRandomSource(std::function<float()> random01);

    /// Takes a tween out of the runner (it joins a sequence).
    void Detach(const TweenCore& core);

private:
    Tween Adopt(std::shared_ptr<TweenCore> core);
    void Purge();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<std::shared_ptr<TweenCore>> _added;
    bool _ticking = false;
    std::mt19937 _random;
    std::function<float()> _randomSource;
};

}  // namespace tween
