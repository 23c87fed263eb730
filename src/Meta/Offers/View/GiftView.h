#pragma once

#include "Meta/Offers/View/ITemporaryProductView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace Meta::Offers::View {

/// The lobby's gift button while the first start bundle is on offer: it pops in, its glow
/// turns, its stars twinkle, and it shows the bundle's countdown.
class GiftView : public engine::Component, public ITemporaryProductView, public engine::ui::IPointerClickHandler {
public:
    // Template set-up.
    engine::Handle<engine::ui::RectTransform> root;
    engine::Handle<engine::ui::Image> glowImage;
    engine::Handle<engine::ui::Image> starsImage;
    engine::Handle<engine::ui::Text> timerLabel;
    /// Degrees a second.
    float rotationSpeed = 90.f;
    engine::Vector3 rotationAxis{0.f, 0.f, 1.f};
    float fadeInDuration = 0.3f;
    float holdDuration = 1.f;
    float fadeOutDuration = 0.3f;
    float intervalBetweenLoops = 1.f;

    /// Pops the button in; the stars start once it is there.
    void Show();
    void Hide();
    void UpdateTimeView(int32_t timeLeftInSeconds) override;
    bool IsShown() const;

    /// Raised by a tap while the button is shown.
    engine::ui::UiEvent<>& GiftClick() { return _giftClick; }
    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void Update() override;

private:
    void StartStars();
    void SetStarsAlpha(float alpha);

    tween::Tween _showTween;
    tween::Sequence _starsTween;
    engine::ui::UiEvent<> _giftClick;
};

}  // namespace Meta::Offers::View
