#pragma once

#include "RateUs/View/RateUsStarButtonView.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RateUs::View {

/// The row of rating stars: animates them in, then pulses the last one, and turns a press
/// or a slide along the row into a number of stars.
class RateUsStarsManager final : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> enabledStarSprite;
    std::shared_ptr<engine::Sprite> disabledStarSprite;
    /// Left to right.
    std::vector<engine::Handle<RateUsStarButtonView>> starButtons;
    float delayBetween = 0.1f;
    float scaleDuration = 0.25f;
    engine::Vector2 apogeeScale{1.2f, 1.2f};
    tween::AnimationCurve scaleCurve = tween::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    float pulsationDuration = 0.6f;
    tween::AnimationCurve pulsationCurve = tween::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);

    /// Raised with the number of stars chosen (index + 1).
    core::Event<int32_t>& OnStarsAmountMarkSelected() { return _onStarsAmountMarkSelected; }

    void Initialize();
    void Dispose();
    /// Ends the animation and puts every star back to scale one.
    void KillAnimation();
    /// Lights the stars up to `index`; a negative index is logged and changes nothing.
    void SetButtonStars(int32_t index);

    bool IsDownButton() const { return _isDownButton; }
    bool IsAnimating() const { return _sequence.IsActive(); }

private:
    void OnButtonDown(int32_t index);
    void OnButtonEnter(int32_t index);
    void OnButtonUp();
    void StartPulsation();
    tween::Tween ScaleTween(RateUsStarButtonView& star, float duration, const tween::AnimationCurve& ease);

    tween::Sequence _sequence;
    bool _isDownButton = false;
    core::Event<int32_t> _onStarsAmountMarkSelected;
    std::vector<core::Subscription> _starSubscriptions;
};

}  // namespace RateUs::View
