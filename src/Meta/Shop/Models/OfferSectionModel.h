#pragma once

#include "Meta/Offers/OfferId.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>

namespace di {
class SignalBus;
}
namespace Meta::Offers::Services {
class IOffer;
class IOfferService;
}  // namespace Meta::Offers::Services
namespace Meta::Offers::View {
class OfferBaseView;
}

namespace Meta::Shop::Models {

/// The offers as the shop's offer section reads them; OnOfferUpdate follows every obtained offer.
class OfferSectionModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Offers::Services::IOfferService>, std::shared_ptr<di::SignalBus>>;
    OfferSectionModel(std::shared_ptr<Offers::Services::IOfferService> offerService,
                      std::shared_ptr<di::SignalBus> signalBus);

    core::Event<>& OnOfferUpdate() { return _onOfferUpdate; }
    /// False for an id without an offer.
    bool CanShowOffer(Offers::OfferId id) const;
    std::shared_ptr<Offers::Services::IOffer> GetOffer(Offers::OfferId id) const;
    /// Null for an id without an offer.
    Offers::View::OfferBaseView* CreateView(Offers::OfferId id) const;
    void Dispose() override;

private:
    std::shared_ptr<Offers::Services::IOfferService> _offerService;
    std::shared_ptr<di::SignalBus> _signalBus;
    core::Event<> _onOfferUpdate;
    core::Subscription _obtained;
};

}  // namespace Meta::Shop::Models
