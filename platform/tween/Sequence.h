#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace tween {

class SequenceCore;

/// Handle of a sequence. Children are taken out of the runner and played by the
/// sequence; they can be added until the sequence starts. A child that already
/// started, already ended or already belongs to a sequence is refused (logged).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

    /// After everything so far.
    Sequence& Append(const Tween& child);
    /// At the same time as the last child added.
    Sequence& Join(const Tween& child);
    /// Before everything so far, which moves later by the child's length.
    Sequence& Prepend(const Tween& child);
    /// At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const Tween& child);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    /// The callback runs when the sequence's time passes its place.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> Open() const;
    std::shared_ptr<TweenCore> Take(const Tween& child) const;
    void Place(double at, std::shared_ptr<TweenCore> child, bool prepend);
};

}  // namespace tween
