/*
 * Draws the currency packs and answers a click by the card's current state: a purchase, a rewarded
 * video or nothing. UpdateSection sets that state, so the last redraw decides what a click does.
 * Purchases and videos finish in callbacks that own what they need to grant the content, so they
 * still pay out after the presenter is gone.
 */
#include "Meta/Shop/Presenters/CurrencySectionPresenter.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Logs/ShopLog.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "packages/ads/IAdsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Presenters {

using Data::CurrencyPackState;
using View::CurrencyPackCard;

CurrencySectionPresenter::CurrencySectionPresenter(
    std::shared_ptr<Models::CurrencySectionModel> model, View::CurrencySection* section,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet, std::shared_ptr<Ads::IAdsService> ads,
    std::shared_ptr<Purchases::IPurchaseService> purchases, std::shared_ptr<Configs::PackCatalog> catalog,
    std::shared_ptr<Services::TessarkContentProcessor> contentProcessor)
    : SectionPresenter(std::move(model), section), _wallet(std::move(wallet)), _ads(std::move(ads)),
      _purchases(std::move(purchases)), _catalog(std::move(catalog)), _contentProcessor(std::move(contentProcessor)) {
    if (!_wallet || !_ads || !_purchases || !_catalog || !_contentProcessor)
        throw std::invalid_argument("CurrencySectionPresenter needs the wallet, the ads and the purchases");
}

CurrencySectionPresenter::~CurrencySectionPresenter() { *_alive = false; }

void CurrencySectionPresenter::SubscribeToEvents() {
    _cooldownOver = Model->OnShopCooldownOver().Subscribe([this] { UpdateSection(); });
    // Each live card gets one subscription. Subscribing twice with no UnsubscribeFromEvents
    // between would register every card again, and one click would be handled twice.
    if (auto* section = Section.Get())
        for (const auto& handle : section->Packs)
            if (auto* card = handle.Get())
                _requests.push_back(card->OnRequest().Subscribe(
                    [this](CurrencyPackCard& clicked) { CurrencyPackClickHandler(clicked); }));
}

void CurrencySectionPresenter::UnsubscribeFromEvents() {
    _cooldownOver.Reset();
    _requests.clear();
}

// A video pack's cooldown is looked up by an id made from its position in Packs, a purchase pack's
// numbers by its packageId. Null slots are skipped but still counted, so the ids of later packs do
// not shift.
void CurrencySectionPresenter::UpdateSection() {
    auto* section = Section.Get();
    if (!section) return;
    for (size_t index = 0; index < section->Packs.size(); ++index) {
        auto* card = section->Packs[index].Get();
        if (!card) continue;
        // A card marked battlePassRequired is drawn with false, yet still receives its count,
        // state and profit below.
        card->Draw(!card->battlePassRequired);
        if (card->kind == CurrencyPackCard::Kind::RewardedVideo) {
            const auto id = View::CurrencySection::GetPackId(index);
            if (Model->IsRVCooldownActive(id)) {
                // A local payload: the pointer given to SetState is valid only until this block
                // ends.
                const Data::CurrencyPackStateFloatPayload left(Model->GetRVCooldown(id));
                card->SetState(CurrencyPackState::RVCooldown, &left);
            } else {
                card->SetState(CurrencyPackState::GetWithRV);
            }
            card->SetCount(Model->GetHardCurrencyForRVCount());
            card->SetProfit(0);
        } else {
            card->SetCount(Model->GetCountForPackage(card->packageId));
            card->SetState(CurrencyPackState::GetForPurchase);
            card->SetProfit(Model->GetProfitForPackage(card->packageId));
        }
    }
}

void CurrencySectionPresenter::CurrencyPackClickHandler(CurrencyPackCard& card) {
    switch (card.CurrencyPackState()) {
        case CurrencyPackState::GetForPurchase:
            Purchase(card.packageId);
            return;
        case CurrencyPackState::GetWithRV:
            // The click brings the card but not its position, so the section is searched by
            // address for the index that GetWithRV needs. A card that is not in Packs starts no
            // video.
            if (auto* section = Section.Get())
                for (size_t index = 0; index < section->Packs.size(); ++index)
                    if (section->Packs[index].Get() == &card) GetWithRV(index);
            return;
        // A click during a cooldown is ignored until a redraw gives the card another state.
        case CurrencyPackState::RVCooldown:
        case CurrencyPackState::Unknown:
            return;
    }
}

void CurrencySectionPresenter::GetWithRV(size_t index) {
    // Granted even when the shop closed meanwhile: the video was watched.
    _ads->ShowRewarded(RewardedPlacement, [model = Model, wallet = _wallet, alive = std::weak_ptr<bool>(_alive), this,
                                           id = View::CurrencySection::GetPackId(index)](bool success) {
        if (!success) return;
        // The amount is read when the video ends, not at the click.
        wallet->AddHard(model->GetHardCurrencyForRVCount());
        // Has to come before the redraw, which asks the model whether this id is cooling down.
        model->AddRVCooldown(id);
        // An expired pointer means the presenter, and with it the captured this, is gone. The
        // reward has been granted by then, so only the redraw is skipped.
        if (!alive.expired()) UpdateSection();
    });
}

void CurrencySectionPresenter::Purchase(const std::string& packageId) {
    // Looked up before the purchase starts, so an id missing from the catalogue never reaches the
    // purchase service.
    const auto package = _catalog->GetPackage(packageId);
    if (!package) {
        GameLogs::GameDebug::LogError<Logs::ShopLog>("no catalogue pack \"" + packageId + "\"; nothing to obtain");
        return;
    }
    // Captures the processor and the package but not this, so the content can be processed after
    // the shop closes. Any result other than Purchased grants nothing.
    _purchases->Purchase(packageId, [processor = _contentProcessor, package](Purchases::PurchaseResult result) {
        if (result == Purchases::PurchaseResult::Purchased) processor->Process(*package);
    });
}

}  // namespace Meta::Shop::Presenters
