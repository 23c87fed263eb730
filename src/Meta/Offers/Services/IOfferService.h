#pragma once

#include "Meta/Offers/OfferId.h"

#include <memory>

namespace Meta::Offers::Services {

class IOffer;

/// The game's offers by id.
class IOfferService {
public:
    virtual ~IOfferService() = default;
    /// Null for an id without an offer.
    virtual std::shared_ptr<IOffer> GetOffer(OfferId id) const = 0;
};

}  // namespace Meta::Offers::Services
