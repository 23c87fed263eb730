/*
 * Turns a data asset into button animation settings: Load reads the asset and FromAsset checks the
 * duration and builds the curve.
 */
#include "UI/Animations/AnimationSettingsConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"

#include <cmath>
#include <vector>

namespace UI::Animations {

AnimationSettingsConfig AnimationSettingsConfig::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

AnimationSettingsConfig AnimationSettingsConfig::FromAsset(const engine::DataAsset& asset) {
    AnimationSettingsConfig config;
    const engine::DataNode duration = asset["Duration"];
    config.SetDuration(duration.Float());
    // The negated comparison also refuses NaN, for which `>= 0` is false; positive infinity passes
    // it and is stopped by isfinite.
    if (!(config.Duration() >= 0) || !std::isfinite(config.Duration()))
        throw engine::DataAssetError(asset.Path(), duration.Pointer(),
                                     "duration must be a finite number of seconds >= 0");
    config.SetStartPosition(asset["StartPosition"].Vec3());
    config.SetEndPosition(asset["EndPosition"].Vec3());
    std::vector<tween::Keyframe> keys;
    // Tangents may be left out and then count as 0, while time and value are read with no
    // fallback. Keys keep the asset's order.
    for (const engine::DataNode& key : asset["Curve"].Items())
        keys.push_back(
            {key["time"].Float(), key["value"].Float(), key.Float("inTangent", 0.f), key.Float("outTangent", 0.f)});
    config.SetCurve(tween::AnimationCurve(std::move(keys)));
    return config;
}

}  // namespace UI::Animations
