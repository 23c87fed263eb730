#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace UI::Animations {

/// Breathes without pause to draw the eye: min, max, rest size, over and over.
class BounceButton : public engine::Component {
public:
    /// Defaults to the rectangle on the same object.
    engine::Handle<engine::ui::RectTransform> rect;
    float maxSize = 1.1f;
    float minSize = 0.9f;
    float targetSize = 1.f;
    /// Seconds for one whole bounce (three steps).
    float time = 0.5f;

    const tween::Tween& BounceAnimation() const { return _bounceAnimation; }

protected:
    void Awake() override;
    void OnDestroy() override { _bounceAnimation.Kill(); }

private:
    tween::Tween _bounceAnimation;
};

}  // namespace UI::Animations
