#pragma once

#include "platform/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace tween {

/// A timeline of child tweens and callbacks, each placed at a start time. The sequence
/// owns its children and moves them by its own (eased) time.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    /// Places `child` so that its delay begins at `at` seconds; extends the length to fit.
    void Insert(double at, std::shared_ptr<TweenCore> child);
    /// Moves every child later by `seconds` (prepending).
    void Shift(double seconds);
    void ExtendTo(double length);
    double Length() const { return _length; }
    double LastInsertTime() const { return _lastInsert; }

    void ResetCrossing() override;

protected:
    void Apply(int loopIndex, double eased) override;
    void OnEnded(bool callbacks) override;

private:
    struct Child {
        double start;
        std::shared_ptr<TweenCore> core;
    };
    void MoveTo(double position);
    void Rewind();

    std::vector<Child> _children;  // by start time, ties in insertion order
    double _length = 0.0;
    double _lastInsert = 0.0;
    double _position = 0.0;
    int _lastLoop = 0;
    bool _applied = false;
};

}  // namespace tween
