#pragma once

#include <vector>

namespace tween {

/// One key of an animation curve: value at a time with the slopes on either side.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

/// Keyframed curve evaluated with cubic Hermite segments; outside its keys it clamps
/// to the first and last values. Used as a custom ease over normalised time 0..1.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time; keys at the same time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat-tangent curve from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace tween
