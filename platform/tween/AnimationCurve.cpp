/*
 * Stores keyframes in time order and evaluates them as cubic Hermite segments. The constructor and
 * AddKey both keep that order, because Evaluate finds its segment by binary search. Outside the
 * keys Evaluate returns the nearest end value, so the outer tangents of the first and last key
 * play no part.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float span = t1 - t0;
    // The guard gives two keys at the same time a zero slope instead of a division by zero.
    const float slope = span != 0.f ? (v1 - v0) / span : 0.f;
    return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    // Inserting at the upper bound puts the new key after those with an equal time, matching the
    // stable sort.
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (std::isnan(time) || time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave only times strictly between the first and last key, so next has a
    // key before it.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    // An infinite tangent means a step, as curve editors store it.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. Linear(0, 0, 2, 1)
    // has slope 0.5; at time 1 this gives 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace tween
