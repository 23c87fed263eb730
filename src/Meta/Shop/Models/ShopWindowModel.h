#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"

#include <memory>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Windows::Common {
class ModelsFactory;
}

namespace Meta::Shop::Models {

class ChestSectionModel;
class CurrencySectionModel;
class OfferSectionModel;

/// The shop window: its sections' models, the wallet, and where the list opens.
class ShopWindowModel : public Windows::Common::BaseWindowModel {
public:
    /// Normalised vertical positions of the list: 1 its top, 0 its bottom (the currency packs).
    static constexpr float ScrollVerticalPositionNormal = 1.f;
    static constexpr float ScrollVerticalPositionTargetGems = 0.f;

    ShopWindowModel(bool isForcedOpening, Windows::Common::ModelsFactory& modelsFactory,
                    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet);

    bool IsForcedOpening() const { return _isForcedOpening; }
    double GetSoftCount() const;
    double GetHardCount() const;
    /// The currency packs for a forced opening, else the top.
    float GetScrollVerticalPosition() const;
    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }
    void Dispose() override;

    std::shared_ptr<OfferSectionModel> Offers;
    std::shared_ptr<CurrencySectionModel> Currency;
    std::shared_ptr<ChestSectionModel> Chests;

private:
    bool _isForcedOpening;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    core::Event<> _onWalletUpdate;
    core::Subscription _walletUpdate;
};

}  // namespace Meta::Shop::Models
