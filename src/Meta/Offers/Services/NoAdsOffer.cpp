/*
 * Sells the pack that turns the ads off and keeps the offer's cards in step with the purchase. A
 * tap ends in Obtain, which locks the cards, starts the purchase and hands a bought pack to the
 * content processor. The purchase callback does not take the cards down itself: the ads-off event
 * that Initialize subscribes to does, so Initialize has to run before the first purchase.
 */
#include "Meta/Offers/Services/NoAdsOffer.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Shop/Commands/AddNoAdsCommand.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Logs/ShopLog.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

NoAdsOffer::NoAdsOffer(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                       std::shared_ptr<OfferFactory> offerFactory, std::shared_ptr<Configs::NoAdsConfig> config,
                       std::shared_ptr<Shop::Commands::AddNoAdsCommand> addNoAdsCommand,
                       std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<Shop::Configs::PackCatalog> packCatalog,
                       std::shared_ptr<Shop::Services::TessarkContentProcessor> contentProcessor,
                       std::shared_ptr<Shop::Purchases::IPurchaseService> purchases)
    : OfferBase(std::move(userProfile), std::move(offerFactory), std::move(config)),
      _addNoAdsCommand(std::move(addNoAdsCommand)), _signalBus(std::move(signalBus)),
      _packCatalog(std::move(packCatalog)), _contentProcessor(std::move(contentProcessor)),
      _purchases(std::move(purchases)) {
    // The members are tested, not the parameters, which are empty after the moves. The base
    // constructor has already checked the other three.
    if (!_addNoAdsCommand || !_signalBus || !_packCatalog || !_contentProcessor || !_purchases)
        throw std::invalid_argument("NoAdsOffer is missing a collaborator");
}

void NoAdsOffer::Initialize() {
    // Whichever pack turned the ads off, the offer's cards go.
    _noAdsGranted = _addNoAdsCommand->OnNoAdsGranted().Subscribe([this] { HideAllView(); });
}

void NoAdsOffer::Dispose() {
    // Closes both ways back into the offer: the event, and through the flag a purchase result
    // still on its way.
    _noAdsGranted.Reset();
    *_alive = false;
}

bool NoAdsOffer::IsCanDisplay() { return !UserProfile->HasNoAds() && UserProfile->WasAnnouncementNoAds(); }

void NoAdsOffer::Obtain(const std::string& key) {
    // Locks the cards before the purchase starts, so a second tap cannot start another one. The
    // order matters: a result delivered at once would unlock first and the cards would then stay
    // locked.
    SetInteractableView(false);
    _purchases->Purchase(key, [this, alive = _alive, key](Shop::Purchases::PurchaseResult result) {
        if (!*alive) return;
        // A null pack stands for a purchase that did not go through as well as for a key the
        // catalogue does not know. Both unlock the cards; the second is also logged.
        const auto pack =
            result == Shop::Purchases::PurchaseResult::Purchased ? _packCatalog->GetPackage(key) : nullptr;
        if (!pack) {
            if (result == Shop::Purchases::PurchaseResult::Purchased)
                GameLogs::GameDebug::LogError<Shop::Logs::ShopLog>(" no catalogue pack \"" + key +
                                                                   "\"; nothing granted");
            SetInteractableView(true);
            return;
        }
        // Its "no_ads" line takes the cards down through OnNoAdsGranted; no key is booked.
        _contentProcessor->Process(*pack);
        // Fired after Process has returned, and only on the path where a pack was handed over.
        _signalBus->Fire(Signals::OfferObtainedSignal{});
    });
}

}  // namespace Meta::Offers::Services
