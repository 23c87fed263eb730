#pragma once

#include "Meta/Shop/Data/CurrencyPackState.h"
#include "Meta/Shop/Data/CurrencyPackStatePayload.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace Meta::Shop::View {

/// One hard-currency card: a rewarded video that then cools down, or a catalogue pack.
class CurrencyPackCard final : public engine::Component {
public:
    enum class Kind : int32_t { RewardedVideo = 1, CatalogPack = 2 };

    Kind kind = Kind::CatalogPack;
    std::string packageId;
    bool battlePassRequired = false;
    engine::Handle<engine::ui::Text> count;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> getWithRvRoot;
    engine::Handle<engine::GameObject> rvCooldownRoot;
    engine::Handle<engine::ui::Text> rvCooldown;
    engine::Handle<engine::GameObject> purchaseRoot;
    engine::Handle<engine::GameObject> profitRoot;
    engine::Handle<engine::ui::Text> profit;
    std::string profitFormat = "+{0}";

    Data::CurrencyPackState CurrencyPackState() const { return _state; }
    void Draw(bool value);
    void SetCount(int32_t value);
    /// The bonus badge shows only above 0.
    void SetProfit(int32_t value);
    /// A cooldown's payload is its seconds left.
    void SetState(Data::CurrencyPackState state, const Data::CurrencyPackStatePayload* payload = nullptr);

    /// A click on `button`, with this card.
    core::Event<CurrencyPackCard&>& OnRequest() { return _onRequest; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Data::CurrencyPackState _state = Data::CurrencyPackState::Unknown;
    core::Event<CurrencyPackCard&> _onRequest;
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Meta::Shop::View
