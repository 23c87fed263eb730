#pragma once

#include "Meta/Shop/Data/ConversionType.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace Meta::Shop::View {

/// One size of exchange of hard currency into coins, paid with hard currency or a video.
class ExchangeCard final : public engine::Component {
public:
    Data::ConversionType type = Data::ConversionType::Unknown;
    /// The key into the shop configuration's conversions.
    int32_t size = 0;
    engine::Handle<engine::ui::Text> hardCurrency;
    engine::Handle<engine::ui::Text> softCurrency;
    engine::Handle<engine::ui::Image> lockImage;
    engine::Handle<engine::ui::Button> button;

    Data::ConversionType ConversionType() const { return type; }
    int32_t Size() const { return size; }
    void SetHardCurrency(int32_t value);
    void SetSoftCurrency(int32_t value);
    void Lock(bool value);
    void MakeInteractive(bool state);

    core::Event<ExchangeCard&>& OnExchangeRequested() { return _onExchangeRequested; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    core::Event<ExchangeCard&> _onExchangeRequested;
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Meta::Shop::View
