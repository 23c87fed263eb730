/*
 * Registers two scenes that show the shop window and the settings window filled with fixed sample
 * values. Each scene's callback creates a canvas, opens the window from its template, activates it
 * and then writes straight to its view. In the shop scene the offer cards are instantiated from
 * prefabs and handed to their slots before the bundles container is refreshed; the gem and chest
 * cards are filled last.
 */
#include "Meta/Shop/Demo/ShopDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Offers/View/BundleView.h"
#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Settings/View/SettingsWindowTemplate.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "Meta/Shop/View/BundlesContainer.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Shop/View/CurrencyPackCard.h"
#include "Meta/Shop/View/CurrencySection.h"
#include "Meta/Shop/View/OfferRenderer.h"
#include "Meta/Shop/View/OfferSection.h"
#include "Meta/Shop/View/ShopWindowTemplate.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace Meta::Shop::Demo {
namespace {

// Offer ids other than the two named ones share the mega bundle card.
const char* CardPath(Offers::OfferId id) {
    using Offers::View::OfferCardTemplates;
    switch (id) {
        case Offers::OfferId::NoAds:
            return OfferCardTemplates::NoAdsCardPath;
        case Offers::OfferId::StartBundle:
            return OfferCardTemplates::BundleCardPath;
        default:
            return OfferCardTemplates::MegaBundleCardPath;
    }
}

// The gem and chest cards in the states their presenters give a player partway in.
void DrawSampleCards(View::ShopWindowView& view) {
    using Data::CurrencyPackState;
    // Both arrays are read with the card's index: card 2 shows 550 with a bonus of 10, and the
    // first two cards get a bonus of 0.
    const int32_t amounts[] = {10, 100, 550, 1200, 2500};
    const int32_t profits[] = {0, 0, 10, 20, 25};
    // The 5 is the length of the two arrays and has to change with them. The size check covers a
    // window that has fewer cards, and cards past the fifth are left as the template made them.
    for (size_t i = 0; i < view.currencySection->Packs.size() && i < 5; ++i) {
        auto& card = *view.currencySection->Packs[i];
        card.SetCount(amounts[i]);
        card.SetProfit(profits[i]);
        card.SetState(i == 0 ? CurrencyPackState::GetWithRV : CurrencyPackState::GetForPurchase);
    }
    // The four arrays below are read with one index, so each column describes one card: card 0 is
    // Rare, on cooldown, with a bundle value of 540. The 3 in the loop is their common length.
    const Chests::TierId tiers[] = {Chests::TierId::Rare, Chests::TierId::Epic, Chests::TierId::Legendary};
    const Data::ChestState states[] = {Data::ChestState::RVCooldown, Data::ChestState::OpenFree,
                                       Data::ChestState::OpenForHard};
    // The payload goes with the state in the same position. For the cooldown it is the time left
    // in seconds: 3 hours 12 minutes is 11520.
    const double payloads[] = {3 * 3600 + 12 * 60, 0, 400};
    const double bundles[] = {540, 1350, 3600};
    for (size_t i = 0; i < view.chestSection->Chests.size() && i < 3; ++i) {
        auto& card = *view.chestSection->Chests[i];
        card.SetTier(tiers[i]);
        // The pair grows with the index, so the cards can be told apart: card 0 gets 3 and 23,
        // card 2 gets 5 and 25.
        card.UpdateGuaranteeCount({static_cast<int32_t>(3 + i), static_cast<int32_t>(23 + i)});
        card.UpdateOpenButtonView(states[i], payloads[i]);
        card.UpdateBuyForHardButtonView(bundles[i]);
    }
}

}  // namespace

void ShopDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
        // The card templates have to be registered before the loop below, because it dereferences
        // the result of FindPrefab at once.
        Offers::View::OfferCardTemplates::Register();
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(*canvasGo, View::ShopWindowTemplate::Path,
                                                                   &View::ShopWindowTemplate::Register);
        auto* view = window->GetComponent<View::ShopWindowView>();
        window->SetActive(true);
        view->DrawSoftCurrency(12500);
        view->DrawHardCurrency(340);
        view->HideChestRollInfoPanel();
        // Every offer on, as the section shows them once the tutorial has opened them.
        for (const auto& slot : view->offerSection->offers) {
            auto* copy = engine::Object::Instantiate(*engine::Resources::FindPrefab(CardPath(slot->Id)));
            auto* card = copy->GetComponent<Offers::View::OfferBaseView>();
            slot->SetView(card);
            slot->Draw(true);
            // Only bundle cards have a time to show; for another kind of card the cast gives null
            // and the step is skipped. The sample time is 47 h 59 min, or 172740 seconds.
            if (auto* bundle = dynamic_cast<Offers::View::BundleView*>(card))
                bundle->UpdateTimeView(47 * 3600 + 59 * 60);
        }
        // Runs after the loop, when every slot has its card and has been drawn.
        view->offerSection->bundlesContainer->UpdateOffers();
        view->offerSection->SetEnabled(true);
        DrawSampleCards(*view);
    });
    engine::SceneManager::RegisterScene(SettingsSceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(
            *canvasGo, Settings::View::SettingsWindowTemplate::Path, &Settings::View::SettingsWindowTemplate::Register);
        auto* view = window->GetComponent<Settings::View::SettingsWindowView>();
        window->SetActive(true);
        // The version label is optional, so a window without one still opens.
        if (view->buildVersionText) view->buildVersionText->SetText("VERSION 1.0.0");
    });
}

}  // namespace Meta::Shop::Demo
