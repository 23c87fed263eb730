/*
 * Sells one start bundle and keeps its cards in step with the countdown. Obtain locks the cards
 * and starts a purchase, whose callback either unlocks them or goes on to Grant. Initialize has to
 * run before the offer is shown, because it sets the product key under which IsCanDisplay and
 * UpdateView reach the countdown. Dispose ends the countdown subscription and turns a purchase
 * result that arrives later into a no-op.
 */
#include "Meta/Offers/Services/BundleOffer.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Shop/Configs/ContentId.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Logs/ShopLog.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

BundleOffer::BundleOffer(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                         std::shared_ptr<OfferFactory> offerFactory, std::shared_ptr<Configs::BundleConfig> config,
                         std::shared_ptr<TemporaryProductService> temporaryProductService,
                         std::shared_ptr<Shop::Configs::PackCatalog> packCatalog,
                         std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<OfferProvider> offerProvider,
                         std::shared_ptr<Shop::Services::TessarkContentProcessor> contentProcessor,
                         std::shared_ptr<Shop::Purchases::IPurchaseService> purchases)
    : OfferBase(std::move(userProfile), std::move(offerFactory), std::move(config)),
      _temporaryProductService(std::move(temporaryProductService)), _packCatalog(std::move(packCatalog)),
      _signalBus(std::move(signalBus)), _offerProvider(std::move(offerProvider)),
      _contentProcessor(std::move(contentProcessor)), _purchases(std::move(purchases)) {
    if (!_temporaryProductService || !_packCatalog || !_signalBus || !_offerProvider || !_contentProcessor ||
        !_purchases)
        throw std::invalid_argument("BundleOffer is missing a collaborator");
}

void BundleOffer::Initialize() {
    _productId = Config->packKey;
    // The event reports the countdowns of other products too, so the handler compares the key with
    // its own first.
    _timeEnd = _temporaryProductService->OnProductTimeEnd().Subscribe([this](const std::string& key) {
        // The ended countdown has already let go of its view; any other card of the key
        // leaves the countdowns too, or they would tell a destroyed view next frame.
        if (key == _productId) HideAllView();
    });
}

// A pending purchase callback holds its own reference to the flag, so it can read false even after
// this object is gone and return before touching a member.
void BundleOffer::Dispose() {
    _timeEnd.Reset();
    *_alive = false;
}

// Obtaining either bundle withdraws both: once StartBundle is obtained, the offer for StartBundle1
// returns false too, even with time left on its countdown.
bool BundleOffer::IsCanDisplay() {
    if (UserProfile->HasObtainedOfferId(Config->packKey) || _offerProvider->IsOfferObtained(OfferId::StartBundle) ||
        _offerProvider->IsOfferObtained(OfferId::StartBundle1) || !UserProfile->IsBundleOffersStarted())
        return false;
    return _temporaryProductService->HasTime(_productId);
}

void BundleOffer::UpdateView() {
    if (!Config->hasDurationTime) return;
    const auto pack = _packCatalog->GetPackage(Config->packKey);
    for (auto* view : LiveViews()) {
        _temporaryProductService->AddTemporaryProduct(view, _productId, Config->durationTimeInSeconds);
        view->SetBundleName(Config->bundleName);
        // A key the catalogue does not know still gets its countdown and name; only the gem count
        // is left as it was.
        if (!pack) continue;
        for (const auto& line : pack->content)
            if (line.type == Shop::Configs::ContentId::HARD_CURRENCY) view->SetGemsCount(line.amount);
    }
}

// A view of another type casts to null and skips the countdown step, but still reaches the base.
// The countdown goes first, while the card still exists.
void BundleOffer::ClearView(View::OfferBaseView* offerBaseView) {
    if (auto* view = dynamic_cast<View::BundleView*>(offerBaseView))
        _temporaryProductService->RemoveTemporaryProduct(view);
    OfferBase::ClearView(offerBaseView);
}

void BundleOffer::HideAllView() {
    if (Config->hasDurationTime)
        for (auto* view : LiveViews()) _temporaryProductService->RemoveTemporaryProduct(view);
    OfferBase::HideAllView();
}

void BundleOffer::Obtain(const std::string& key) {
    // Locked before Purchase is called: if the callback ran inside that call, locking afterwards
    // would undo the unlock of a failed purchase.
    SetInteractableView(false);
    _purchases->Purchase(key, [this, alive = _alive, key](Shop::Purchases::PurchaseResult result) {
        if (!*alive) return;
        // Any result but Purchased grants nothing and makes the cards pressable again, so the
        // player can retry.
        if (result != Shop::Purchases::PurchaseResult::Purchased) {
            SetInteractableView(true);
            return;
        }
        Grant(key);
    });
}

void BundleOffer::Grant(const std::string& key) {
    const auto pack = _packCatalog->GetPackage(key);
    if (!pack) {
        GameLogs::GameDebug::LogError<Shop::Logs::ShopLog>(" no catalogue pack \"" + key + "\"; nothing granted");
        SetInteractableView(true);
        return;
    }
    // The order matters: the key is recorded before the signal fires, so a listener that asks the
    // profile whether the bundle is obtained already gets the new answer.
    _contentProcessor->Process(*pack);
    UserProfile->AddObtainedOfferId(key);
    _signalBus->Fire(Signals::OfferObtainedSignal{});
    HideAllView();
}

}  // namespace Meta::Offers::Services
