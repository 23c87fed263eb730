#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace UI::Animations {

/// A shared button animation: from one local scale to another over a duration, eased
/// by a curve.
class AnimationSettingsConfig {
public:
    static constexpr const char* DefaultAssetPath = "configs/ui/AnimationSettingsConfig";

    float Duration() const { return _duration; }
    void SetDuration(float v) { _duration = v; }
    engine::Vector3 StartPosition() const { return _startPosition; }
    void SetStartPosition(engine::Vector3 v) { _startPosition = v; }
    engine::Vector3 EndPosition() const { return _endPosition; }
    void SetEndPosition(engine::Vector3 v) { _endPosition = v; }
    const tween::AnimationCurve& Curve() const { return _curve; }
    void SetCurve(tween::AnimationCurve v) { _curve = std::move(v); }

    /// {"Duration", "StartPosition": [x, y, z], "EndPosition", "Curve": [{"time",
    /// "value", "inTangent", "outTangent"}, ...]}. Throws engine::DataAssetError naming
    /// the file and the bad value; a negative duration is refused the same way.
    static AnimationSettingsConfig Load(const std::string& path = DefaultAssetPath);
    static AnimationSettingsConfig FromAsset(const engine::DataAsset& asset);

private:
    float _duration = 0.2f;
    engine::Vector3 _startPosition{1, 1, 1};
    engine::Vector3 _endPosition{1, 1, 1};
    tween::AnimationCurve _curve = tween::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace UI::Animations
