#pragma once

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTraits.h"

#include <functional>
#include <utility>

namespace tween {

/// Tweens a value of type T from a start to an end through a setter. Without a getter
/// the start is fixed at creation (a value tween driving an update callback).
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenCore(Getter getter, Setter setter, T end, float duration, Ease ease)
        : TweenCore(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _endGiven(end) {}

    void SetFrom(T from) {
        _from = from;
        _hasFrom = true;
    }

    void MakeFrom() override {
        if (Started() || !LinkAlive()) return;
        T current = _getter ? _getter() : (_hasFrom ? _from : T{});
        _from = settings.relative ? ValueTraits<T>::Relative(current, _endGiven) : _endGiven;
        _hasFrom = true;
        _endGiven = current;
        settings.relative = false;
        if (_setter) _setter(_from);
    }

protected:
    void Startup() override {
        _start = _hasFrom ? _from : (_getter ? _getter() : T{});
        _end = settings.relative ? ValueTraits<T>::Relative(_start, _endGiven) : _endGiven;
    }

    void Apply(int loopIndex, double eased) override {
        T value = ValueTraits<T>::Lerp(_start, _end, static_cast<float>(eased));
        if (settings.loopType == LoopType::Incremental && loopIndex > 0) {
            value = ValueTraits<T>::Increment(value, _start, _end, loopIndex);
        }
        if (_setter) _setter(value);
    }

private:
    Getter _getter;
    Setter _setter;
    T _endGiven;
    T _from{};
    bool _hasFrom = false;
    T _start{};
    T _end{};
};

}  // namespace tween
