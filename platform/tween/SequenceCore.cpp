#include "platform/tween/SequenceCore.h"

#include "platform/tween/Defaults.h"

#include <algorithm>
#include <cmath>

namespace tween {

SequenceCore::SequenceCore() : TweenCore(0.f, Defaults::SequenceEase) {}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    // A child loops within its slot; an endless one would never give the slot an end.
    if (child->settings.loops < 0) child->settings.loops = 1;
    child->parent = this;
    auto pos =
        std::upper_bound(_children.begin(), _children.end(), at, [](double t, const Child& c) { return t < c.start; });
    const double end = at + child->FullDuration();
    _children.insert(pos, Child{at, std::move(child)});
    _lastInsert = at;
    ExtendTo(end);
}

void SequenceCore::Shift(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    for (auto& c : _children) c.start += seconds;
    ExtendTo(_length + seconds);
}

void SequenceCore::ExtendTo(double length) {
    if (std::isfinite(length)) _length = std::max(_length, length);
    _duration = static_cast<float>(_length);
}

void SequenceCore::ResetCrossing() {
    TweenCore::ResetCrossing();
    for (auto& c : _children) c.core->ResetCrossing();
    _applied = false;
    _position = 0.0;
}

void SequenceCore::Apply(int loopIndex, double eased) {
    const double position = eased * _length;
    if (_applied && loopIndex != _lastLoop) {
        // Finish the loop that was left in its own direction before starting the next.
        const bool wasReversed = settings.loopType == LoopType::Yoyo && _lastLoop % 2 == 1;
        MoveTo(wasReversed ? 0.0 : _length);
        if (!Alive()) return;
        if (settings.loopType != LoopType::Yoyo) Rewind();
    }
    _lastLoop = loopIndex;
    _applied = true;
    MoveTo(position);
}

void SequenceCore::MoveTo(double position) {
    const bool backwards = position < _position;
    _position = position;
    auto visit = [&](Child& c) {
        auto child = c.core;  // a callback may end the sequence and its children
        if (!child->Alive()) return;
        const double local = position - c.start;
        // A child not reached yet is left alone, also in a later loop after the rewind:
        // placing it at its start would overwrite what the children before it set.
        if (local < 0.0 && (!child->Started() || !child->Placed())) return;
        const double full = child->FullDuration();
        if (child->Goto(std::clamp(local, 0.0, full)) && child->Alive()) child->ReachedEndInSequence();
    };
    if (backwards) {
        for (std::size_t i = _children.size(); i-- > 0 && Alive();) visit(_children[i]);
    } else {
        for (std::size_t i = 0; i < _children.size() && Alive(); ++i) visit(_children[i]);
    }
}

void SequenceCore::Rewind() {
    for (std::size_t i = _children.size(); i-- > 0;) {
        auto child = _children[i].core;
        if (child->Alive() && child->Started()) child->Goto(0.0, true);
        child->ResetCrossing();
    }
    _position = 0.0;
}

void SequenceCore::OnEnded(bool callbacks) {
    auto children = _children;
    for (auto& c : children) c.core->End(EndedBy(), callbacks);
}

}  // namespace tween
