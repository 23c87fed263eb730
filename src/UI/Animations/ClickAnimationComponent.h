#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace UI::Animations {

/// Squeezes and springs back when clicked; a new click restarts from wherever the
/// last squeeze had got to.
class ClickAnimationComponent : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr float StepDuration = 0.1f;

    /// Defaults to the rectangle on the same object.
    engine::Handle<engine::ui::RectTransform> rect;

    float MaxSize() const { return _maxSize; }
    float MinSize() const { return _minSize; }
    float TargetSize() const { return _targetSize; }

    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override { _clickAnimation.Kill(); }

private:
    const float _maxSize = 1.1f;
    const float _minSize = 0.9f;
    const float _targetSize = 1.f;
    tween::Sequence _clickAnimation;
};

}  // namespace UI::Animations
