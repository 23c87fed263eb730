#pragma once

#include "Meta/Offers/Services/IOfferService.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <map>
#include <memory>
#include <vector>

namespace Meta::Offers::Services {

class OfferFactory;

/// Makes, starts and ends the game's offers.
class OfferService final : public IOfferService, public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<IOfferService>;
    using Inject = di::Args<std::shared_ptr<OfferFactory>>;
    explicit OfferService(std::shared_ptr<OfferFactory> offerFactory);

    /// The offers from the factory, each initialised in order; a second offer of an id is
    /// initialised but not looked up.
    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<IOffer> GetOffer(OfferId id) const override;

    /// No offer popup is shown from here: always false.
    template <class TOffer>
    bool TryDisplayPopup() {
        return false;
    }

private:
    std::shared_ptr<OfferFactory> _offerFactory;
    std::vector<std::shared_ptr<IOffer>> _offers;
    std::map<OfferId, std::shared_ptr<IOffer>> _offerByIds;
};

}  // namespace Meta::Offers::Services
