/*
 * Answers questions about an offer from three sources: the configs for its key, name and duration,
 * the profile for whether it was obtained, and the offer service for whether it can be displayed.
 * The config questions share Find and fall back to a default when it returns null. TryDisplayPopup
 * differs, as it maps the id to an offer class and throws for one it does not know.
 */
#include "Meta/Offers/Services/OfferProvider.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Configs/BundleConfig.h"
#include "Meta/Offers/Configs/OfferConfigs.h"
#include "Meta/Offers/Services/BundleOffer.h"
#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/NoAdsOffer.h"
#include "Meta/Offers/Services/OfferService.h"
#include "Utils/EnumTable.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

OfferProvider::OfferProvider(std::shared_ptr<Configs::OfferConfigs> configs,
                             std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                             std::shared_ptr<OfferService> offerService)
    : _configs(std::move(configs)), _userProfile(std::move(userProfile)), _offerService(offerService) {
    // The service is copied into the weak member, not moved, so the parameter can still be tested
    // here.
    if (!_configs || !_userProfile || !offerService)
        throw std::invalid_argument("OfferProvider needs the configs, the profile and the offers");
}

std::shared_ptr<Configs::OfferBaseConfig> OfferProvider::Find(OfferId id) const {
    return _configs->FindOfferBaseConfig(id);
}

std::string OfferProvider::GetProductId(OfferId id) const {
    const auto config = Find(id);
    return config ? config->packKey : std::string();
}

std::string OfferProvider::GetBundleName(OfferId id) const {
    // A config that exists but is not a bundle's also gives the empty name.
    const auto bundle = std::dynamic_pointer_cast<Configs::BundleConfig>(Find(id));
    return bundle ? bundle->bundleName : std::string();
}

int32_t OfferProvider::GetDurationTime(OfferId id) const {
    const auto config = Find(id);
    return config ? config->durationTimeInSeconds : 0;
}

bool OfferProvider::IsOfferObtained(OfferId id) const {
    const auto config = Find(id);
    // The profile is asked by pack key, not by offer id, so ids configured with the same key share
    // one answer.
    return config && _userProfile->HasObtainedOfferId(config->packKey);
}

bool OfferProvider::CanDisplay(OfferId id) const {
    // Locking keeps the service alive for the call; once it is gone the answer is false.
    const auto service = _offerService.lock();
    const auto offer = service ? service->GetOffer(id) : nullptr;
    return offer && offer->IsCanDisplay();
}

bool OfferProvider::TryDisplayPopup(OfferId id) const {
    const auto service = _offerService.lock();
    // The offer class is a template argument, so ids are mapped to classes by hand; a new offer
    // without a case here ends in the throw below.
    switch (id) {
        case OfferId::NoAds:
            return service && service->TryDisplayPopup<NoAdsOffer>();
        case OfferId::StartBundle:
        case OfferId::StartBundle1:
            return service && service->TryDisplayPopup<BundleOffer>();
        default:
            break;
    }
    // An id the table cannot name is reported by its number, so an unnamed 99 reads "Unknown offer
    // id: 99".
    const std::string_view* name = Utils::EnumTable<OfferId>::Get().Find(id);
    throw GameLogs::GameDebug::ThrowException(
        "[OFFER]", "Unknown offer id: " + (name ? std::string(*name) : std::to_string(static_cast<int32_t>(id))));
}

}  // namespace Meta::Offers::Services
