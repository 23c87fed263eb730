#pragma once

#include "RateUs/View/RateUsStarsManager.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace RateUs::View {

/// The rate-us popup: a row of stars, a rate button that works once stars are chosen,
/// and a close button.
class RateUsPopup final : public Windows::Common::BaseWindow {
public:
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> rateUsButton;
    engine::Handle<RateUsStarsManager> rateUsStarsManager;

    /// The number of stars chosen, raised by the rate button.
    core::Event<int32_t>& OnRateUsButtonClick() { return _onRateUsButtonClick; }
    core::Event<>& OnCloseButtonClick() { return _onCloseButtonClick; }
    /// -1 until the player chooses stars.
    int32_t StarsAmountMark() const { return _starsAmountMark; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStarsAmountMarkSelected(int32_t amount);
    void OnRateUsClick();

    int32_t _starsAmountMark = -1;
    core::Event<int32_t> _onRateUsButtonClick;
    core::Event<> _onCloseButtonClick;
    core::Subscription _starsSubscription;
    engine::ui::UiEvent<>::ListenerId _closeListener = 0;
    engine::ui::UiEvent<>::ListenerId _rateListener = 0;
    bool _built = false;
};

}  // namespace RateUs::View
