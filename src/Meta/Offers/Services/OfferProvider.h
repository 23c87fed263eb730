#pragma once

#include "Meta/Offers/OfferId.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Offers::Configs {
class OfferBaseConfig;
class OfferConfigs;
}  // namespace Meta::Offers::Configs

namespace Meta::Offers::Services {

class IOfferService;
class OfferService;

/// Questions about an offer by its id; an unknown id answers "", 0 or false.
class OfferProvider {
public:
    using Inject =
        di::Args<std::shared_ptr<Configs::OfferConfigs>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<OfferService>>;
    OfferProvider(std::shared_ptr<Configs::OfferConfigs> configs,
                  std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                  std::shared_ptr<OfferService> offerService);

    /// The offer's pack key.
    std::string GetProductId(OfferId id) const;
    std::string GetBundleName(OfferId id) const;
    int32_t GetDurationTime(OfferId id) const;
    bool IsOfferObtained(OfferId id) const;
    bool CanDisplay(OfferId id) const;
    /// Throws "[OFFER]: Unknown offer id: <name>" for an id other than the three offers.
    bool TryDisplayPopup(OfferId id) const;

private:
    std::shared_ptr<Configs::OfferBaseConfig> Find(OfferId id) const;

    std::shared_ptr<Configs::OfferConfigs> _configs;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::weak_ptr<OfferService> _offerService;
};

}  // namespace Meta::Offers::Services
