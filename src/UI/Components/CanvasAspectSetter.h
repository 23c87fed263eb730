#pragma once

#include "platform/engine/Component.h"

namespace UI::Components {

/// Makes the canvas scaler on the same object match height on screens wider than the
/// design (tablets) and width otherwise, so a portrait layout is never cut at the sides.
class CanvasAspectSetter : public engine::Component {
public:
    float targetAspect = 0.5625f;  // 9:16, width over height

    /// 1 (match height) when width / height is above `targetAspect`, else 0.
    static float MatchFor(float width, float height, float targetAspect);

protected:
    void Awake() override;
};

}  // namespace UI::Components
