/*
 * Plays punches and shakes as a path of offsets around a base value. The static functions build
 * the offsets, the constructor adds a zero point at both ends, Startup reads the base, and Apply
 * interpolates between neighbouring points. Startup has to come before Apply, which adds each
 * offset to the base. The loop index is ignored, so every loop repeats the same path.
 */
#include "platform/tween/PathTweenCore.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tween {
namespace {

// Vibrato counts steps per second: 10 over 0.5 s gives 5 steps. At least 2 leaves room for one
// offset, and 1000 caps the size of the path.
int StepCount(float duration, int vibrato) {
    const float steps = static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.f);
    return std::clamp(static_cast<int>(steps), 2, 1000);
}

}  // namespace

PathTweenCore::PathTweenCore(Getter getter, Setter setter, std::vector<engine::Vector3> offsets, float duration,
                             Ease ease)
    : TweenCore(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)) {
    _points.reserve(offsets.size() + 2);
    _points.emplace_back();
    // A non-finite offset becomes a stop at the base, so it cannot spread into the value through
    // interpolation.
    for (const auto& o : offsets) _points.push_back(o.IsFinite() ? o : engine::Vector3{});
    _points.emplace_back();
}

std::vector<engine::Vector3> PathTweenCore::PunchOffsets(engine::Vector3 punch, float duration, int vibrato,
                                                         float elasticity) {
    const int steps = StepCount(duration, vibrato);
    const float back = std::clamp(elasticity, 0.f, 1.f);
    std::vector<engine::Vector3> offsets;
    // One offset fewer than steps, since the closing zero point ends the last step. With 5 steps
    // and elasticity 1 the factors are 1, -0.8, 0.6 and -0.4.
    for (int i = 0; i < steps - 1; ++i) {
        const float decay = 1.f - static_cast<float>(i) / static_cast<float>(steps);
        offsets.push_back(punch * (i % 2 == 0 ? decay : -back * decay));
    }
    return offsets;
}

std::vector<engine::Vector3> PathTweenCore::ShakeOffsets(engine::Vector3 strength, float duration, int vibrato,
                                                         float randomness, bool fadeOut, const Random01& random) {
    const int steps = StepCount(duration, vibrato);
    const float spread = std::clamp(randomness, 0.f, 180.f);
    // Without a random source each draw is the midpoint, so the direction flips by exactly 180
    // degrees and z stays 0.
    auto draw = [&] { return random ? std::clamp(random(), 0.f, 1.f) : 0.5f; };
    std::vector<engine::Vector3> offsets;
    float angle = draw() * 360.f;
    for (int i = 0; i < steps - 1; ++i) {
        if (i > 0) angle = angle - 180.f + (draw() * 2.f - 1.f) * spread;
        const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(steps) : 1.f;
        const float rad = angle * engine::Mathf::Deg2Rad;
        const float z = (draw() * 2.f - 1.f) * strength.z;
        offsets.push_back(engine::Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, z} * fade);
    }
    return offsets;
}

void PathTweenCore::Startup() {
    if (_getter) _base = _getter();
}

void PathTweenCore::Apply(int, double easedProgress) {
    const auto eased = static_cast<float>(easedProgress);
    const int segments = static_cast<int>(_points.size()) - 1;
    const float f = std::clamp(eased, 0.f, 1.f) * static_cast<float>(segments);
    // With 5 segments, progress 0.5 gives f = 2.5, halfway from point 2 to point 3. At progress 1
    // f equals the segment count, and the clamp keeps i + 1 inside the path.
    const int i = std::clamp(static_cast<int>(f), 0, segments - 1);
    const float local = f - static_cast<float>(i);
    const engine::Vector3 offset = engine::Vector3::LerpUnclamped(_points[i], _points[i + 1], local);
    // Writing the base itself at the end makes the return exact, whatever rounding the
    // interpolation leaves.
    if (_setter) _setter(eased >= 1.f ? _base : _base + offset);
}

}  // namespace tween
