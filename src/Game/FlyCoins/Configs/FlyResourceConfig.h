#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <string>

namespace Game::FlyCoins::Configs {

/// How a volley of currency icons scatters and flies to its counter.
struct FlyResourceConfig {
    std::string prefab;    // resource path of the icon's view template
    std::string softIcon;  // sprite names
    std::string hardIcon;
    float prepareDuration = 0.f;  // seconds of the scatter jump
    float pauseDuration = 0.f;    // after the scatter starts, before the first flight
    float flyDuration = 0.f;      // one icon's flight
    float offset = 0.f;           // half-size of the square the icons scatter into
    float minJumpPower = 0.f;
    float maxJumpPower = 0.f;
    float maxHeight = 0.f;  // scale of the path's sideways bulge
    tween::Ease prepareEase = tween::Ease::OutQuad;
    tween::AnimationCurve flyCurve = tween::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);  // time -> progress
    tween::AnimationCurve pathCurve;                                                     // progress -> bulge
    std::int32_t prefabsCount = 10;                                                      // icons per volley
};

}  // namespace Game::FlyCoins::Configs
