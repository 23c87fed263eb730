/*
 * Builds the offer popup in code: a backdrop, a panel with title and timer, a column holding the
 * two bundle cards, and a close button. The cards come from the same builders that are registered
 * as standalone card prefabs, so a change to the card layout shows up in both places. The window
 * view receives the parts that are filled in or looked up later.
 */
#include "Meta/Offers/View/OfferWindowTemplate.h"

#include "Meta/Offers/View/BundleView.h"
#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Offers/View/OfferWindowView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Offers::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);

// A bundle card from the offers' card builders, placed in the column.
BundleView* Card(engine::GameObject& column, const char* name, float y, void (*build)(engine::GameObject&)) {
    auto* rect = TemplateParts::Child(column, name, {0.5f, 0.5f}, {0.f, y},
                                      {OfferCardTemplates::CardWidth, OfferCardTemplates::CardHeight});
    // The builder has to add a BundleView, as both bundle builders do, because the next line looks
    // for one; the no-ads builder adds a NoAdsView and would not fit.
    build(*rect->GetGameObject());
    return rect->GetGameObject()->GetComponent<BundleView>();
}

}  // namespace

void OfferWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &OfferWindowTemplate::Build); }

void OfferWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<OfferWindowView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // The dimmed backdrop keeps taps from reaching the lobby and the map under the popup.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 1000.f});
    TemplateParts::Panel(*panelRect, kPanel);
    // The title, timer, column and close button are all children of the panel, so their positions
    // are relative to it and not to the screen.
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 420.f}, {700.f, 90.f}, 60, "SPECIAL OFFER", kGold);
    view->timerText = TemplateParts::LabelAt(panel, "TimerText", {0.f, 350.f}, {500.f, 50.f}, 34, "");

    // The height is 2 * 300 + 40 = 640. The cards sit at 170 and -170, 340 apart, and each is 300
    // high, which leaves the gap of 40; a new card height needs new offsets too.
    auto* column = TemplateParts::Child(panel, "ViewContainer", {0.5f, 0.5f}, {0.f, -60.f},
                                        {OfferCardTemplates::CardWidth, 2 * OfferCardTemplates::CardHeight + 40.f});
    view->viewContainer = column->GetTransform();
    view->firstBundleView =
        Card(*column->GetGameObject(), "FirstBundleView", 170.f, &OfferCardTemplates::BuildBundleCard);
    view->megaBundleView =
        Card(*column->GetGameObject(), "MegaBundleView", -170.f, &OfferCardTemplates::BuildMegaBundleCard);

    auto* close =
        TemplateParts::Button(panel, "CloseButton", {0.5f, 0.5f}, {410.f, 420.f}, {100.f, 100.f}, kGrey, "X", 56);
    auto* closeButton = close->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    // The component sits on the button's own object but still has to be given the button.
    closeButton->closeButton = close;
}

}  // namespace Meta::Offers::View
