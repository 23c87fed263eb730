/*
 * Registers and builds the claim popup's prefab. Build adds the view to the root, then creates the
 * backdrop, the panel with its title, the card grid and the button, and stores the parts the view
 * works with in its handles. The view completes them at run time: it sets the title, parents cards
 * under the grid and listens for taps on the backdrop.
 */
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"

#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace Meta::RewardsClaim::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

}  // namespace

void RewardClaimWindowTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &RewardClaimWindowTemplate::Build);
}

void RewardClaimWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<RewardClaimWindowView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // A tap anywhere outside the panel closes the popup too.
    auto* backdropRect = TemplateParts::Fill(root, "CloseBg");
    TemplateParts::Panel(*backdropRect, engine::Color(0.f, 0.f, 0.f, 0.7f));
    view->closeBgWindowButton = backdropRect->GetGameObject()->AddComponent<engine::ui::Button>();

    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1000.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    // Starts with the singular title; SetupModules sets the text again once the number of cards is
    // known.
    view->cardsText = TemplateParts::Label(panel, "CardsText", {880.f, 110.f}, 72, view->oneCardText, kTitle);
    engine::ui::RectTransform::Of(view->cardsText->GetGameObject())->SetAnchoredPosition({0.f, 400.f});

    auto* cards = TemplateParts::Child(panel, "Cards", {0.5f, 0.5f}, {0.f, 20.f}, {880.f, 600.f});
    auto* grid = cards->GetGameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    // The grid sizes the cards to the cell; the gap leaves room for their scale (1.11) and outline.
    grid->SetCellSize({150.f, 150.f});
    grid->SetSpacing({60.f, 60.f});
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns take 4 * 150 + 3 * 60 = 780 of the 880 width. Three rows take 3 * 150 + 2 * 60
    // = 570 of the 600 height, so a claim of more than 12 cards outgrows the area.
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The view parents its cards to this transform, which is what puts them under the grid's
    // control.
    view->root = cards->GetTransform();

    auto* ok = TemplateParts::Button(panel, "CloseWindowButton", {0.5f, 0.5f}, {0.f, -400.f}, {400.f, 120.f}, kAccent,
                                     "OK", 60);
    // Both ways of closing go through this component: the backdrop's listener dispatches its close
    // event here, so without the closeWindowButton handle a tap on the backdrop would do nothing.
    auto* close = ok->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    close->closeButton = ok;
    view->closeWindowButton = close;
}

}  // namespace Meta::RewardsClaim::View
