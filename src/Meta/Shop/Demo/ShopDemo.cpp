#include "Meta/Shop/Demo/ShopDemo.h"

#include "Infrastructure/Demo/DemoStage.h"
#include "Meta/Offers/View/BundleView.h"
#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Settings/View/SettingsWindowTemplate.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "Meta/Shop/View/BundlesContainer.h"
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

}  // namespace

void ShopDemo::Register() {
    engine::SceneManager::RegisterScene(SceneName, -1, [](engine::Scene&) {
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
            if (auto* bundle = dynamic_cast<Offers::View::BundleView*>(card))
                bundle->UpdateTimeView(47 * 3600 + 59 * 60);
        }
        view->offerSection->bundlesContainer->UpdateOffers();
        view->offerSection->SetEnabled(true);
    });
    engine::SceneManager::RegisterScene(SettingsSceneName, -1, [](engine::Scene&) {
        auto* canvasGo = Infrastructure::Demo::DemoStage::CreateCanvas();
        auto* window = Infrastructure::Demo::DemoStage::OpenWindow(
            *canvasGo, Settings::View::SettingsWindowTemplate::Path, &Settings::View::SettingsWindowTemplate::Register);
        auto* view = window->GetComponent<Settings::View::SettingsWindowView>();
        window->SetActive(true);
        if (view->buildVersionText) view->buildVersionText->SetText("VERSION 1.0.0");
    });
}

}  // namespace Meta::Shop::Demo
