/*
 * Builds the popup's object tree in code and fills the views' handles with it. Register ties Build
 * to the prefab path; Build dresses the root, adds the backdrop and panel, then lets the helpers
 * add the tab row, the two card columns and their cards. Each card carries both of its faces in
 * the same place, and MissionView later picks the active one. Sizes and offsets in the helpers
 * depend on one another, so a change to one usually means checking its neighbours. Texts that
 * change at run time start empty and are written by the views' own methods.
 */
#include "Meta/Missions/View/MissionsPopupTemplate.h"

#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "Meta/Missions/Events/BaseButtonMissionTabEvent.h"
#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/Events/TemporaryButtonMissionTabEvent.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Missions::View {

namespace {

using LobbyPlanetPopup::View::PopupEventButton;
using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kTrack = engine::Color::FromBytes(14, 18, 34);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kText = engine::Color::FromBytes(245, 240, 225);
const engine::Color kDim = engine::Color::FromBytes(150, 156, 180);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kBadge = engine::Color::FromBytes(226, 60, 52);
const engine::Color kDone = engine::Color::FromBytes(110, 200, 120);

constexpr float kCardWidth = 880.f;
constexpr float kCardHeight = 230.f;
// Distance between card centres: 250 less the card height of 230 leaves a gap of 20.
constexpr float kCardStep = 250.f;
// The column is centred on its cards.
constexpr float kFirstCardY = kCardStep * (MissionsPopupTemplate::CardsPerTab - 1) / 2;

// Anchors the child at its parent's middle, so an offset of (0, 0) centres it.
engine::GameObject& Node(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    return *TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, size)->GetGameObject();
}

// The text starts empty because a view's Setup writes it. Left alignment keeps names and amounts
// starting at one edge however long they get.
engine::ui::Text* LeftLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                            engine::Vector2 size, int font, engine::Color color = kText) {
    auto* label = TemplateParts::LabelAt(parent, name, position, size, font, "", color);
    label->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    return label;
}

// TEvent chooses the event type of the component added to the button, so the claim button and both
// tab buttons share this builder.
template <class TEvent>
engine::ui::Button* EventButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                engine::Vector2 size, const std::string& text, int font) {
    auto* button =
        TemplateParts::Button(parent, name, {0.5f, 0.5f}, position, size, engine::Color::White(), text, font);
    button->GetGameObject()->AddComponent<PopupEventButton<TEvent>>()->button = button;
    return button;
}

// Setup skips null handles, so a handle not filled here leaves its part of the card unchanged
// without any error.
MissionInProgressView* BuildProgressView(engine::GameObject& card) {
    auto& face = Node(card, "MissionInProgressView", {0.f, 0.f}, {kCardWidth, kCardHeight});
    auto* view = face.AddComponent<MissionInProgressView>();
    view->backgroundImage = TemplateParts::Panel(*engine::ui::RectTransform::Of(&face), engine::Color::White());
    view->backgroundInteractableSprite = engine::SpriteLibrary::Get("missions/card");
    view->backgroundNotInteractableSprite = engine::SpriteLibrary::Get("missions/card_disabled");
    view->nameLabel = LeftLabel(face, "NameLabel", {-130.f, 70.f}, {580.f, 60.f}, 40);

    // Icon and label of a slot are appended in the same pass, which keeps the two lists parallel
    // as Setup needs. With 3 slots the icons land at x -390, -200 and -10, and each label 95
    // further right, at -295, -105 and 85.
    for (int i = 0; i < MissionsPopupTemplate::RewardSlots; ++i) {
        const float x = -390.f + 190.f * i;
        auto& icon = Node(face, ("RewardIcon" + std::to_string(i)).c_str(), {x, 5.f}, {48.f, 48.f});
        auto* image = icon.AddComponent<engine::ui::Image>();
        // The icon is decoration and takes no touches.
        image->SetRaycastTarget(false);
        view->rewardIcons.emplace_back(image);
        view->rewardLabels.emplace_back(
            LeftLabel(face, ("RewardLabel" + std::to_string(i)).c_str(), {x + 95.f, 5.f}, {130.f, 50.f}, 36, kGold));
    }
    view->rewardFormat = "+{0}";

    // Centred on -130 with a width of 580, the track ends at x 160, 20 short of the claim button's
    // left edge at 180.
    auto& track = Node(face, "ProgressTrack", {-130.f, -68.f}, {580.f, 44.f});
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&track), kTrack);
    auto* fillRect = TemplateParts::Child(track, "ProgressImage", {0.f, 0.5f}, {0.f, 0.f}, {580.f, 44.f});
    // Setup scales the fill along x, and scaling works about the pivot. With the pivot on the left
    // edge, a progress of 0.5 leaves 290 of the 580 width, filled from the left; a centred pivot
    // would shrink the bar from both ends.
    fillRect->SetPivot({0.f, 0.5f});
    auto* fill = TemplateParts::Panel(*fillRect, engine::Color::White());
    fill->SetSprite(engine::SpriteLibrary::Get("missions/progress_bar"));
    fill->SetRaycastTarget(false);
    view->progressImage = fill;
    view->progressLabel = TemplateParts::LabelAt(track, "ProgressLabel", {0.f, 0.f}, {580.f, 44.f}, 32, "");

    // The event type must be the one that MissionView and the tab widgets listen for, since they
    // add the quest id and the mission type to it.
    auto* button = EventButton<Events::MissionGetRewardButtonEvent>(face, "RewardButton", {300.f, -20.f},
                                                                    {240.f, 120.f}, "CLAIM", 44);
    view->rewardButton = button;
    view->rewardButtonImage = button->GetGameObject()->GetComponent<engine::ui::Image>();
    view->rewardButtonInteractableSprite = engine::SpriteLibrary::Get("missions/claim_button");
    view->rewardButtonNotInteractableSprite = engine::SpriteLibrary::Get("missions/claim_button_disabled");
    // The button builder creates the label as a child and returns only the button, so the label is
    // looked up here for Setup to recolour.
    view->rewardButtonLabel = button->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    view->rewardButtonLabelInteractableColor = kText;
    view->rewardButtonLabelNotInteractableColor = kDim;
    return view;
}

// Same size and centre as the in-progress face, so swapping faces doesn't move the card.
MissionCompletedView* BuildCompletedView(engine::GameObject& card) {
    auto& face = Node(card, "MissionCompletedView", {0.f, 0.f}, {kCardWidth, kCardHeight});
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&face), engine::Color::White())
        ->SetSprite(engine::SpriteLibrary::Get("missions/card_disabled"));
    auto* view = face.AddComponent<MissionCompletedView>();
    view->nameLabel = LeftLabel(face, "NameLabel", {-130.f, 40.f}, {580.f, 60.f}, 40, kDim);
    view->progressLabel = LeftLabel(face, "ProgressLabel", {-130.f, -40.f}, {580.f, 50.f}, 34, kDim);
    // Set explicitly because this view's format starts empty.
    view->progressFormat = "{0}/{1}";
    TemplateParts::LabelAt(face, "DoneLabel", {300.f, 0.f}, {240.f, 80.f}, 44, "DONE", kDone);
    return view;
}

// Runs once per tab, so each tab owns its own column and cards.
MissionsWidget* BuildCards(engine::GameObject& tab) {
    auto& column =
        Node(tab, "MissionsWidget", {0.f, 0.f}, {kCardWidth, kCardStep * MissionsPopupTemplate::CardsPerTab});
    auto* widget = column.AddComponent<MissionsWidget>();
    // The first card sits at 250 * 3 / 2 = 375 and the others at 125, -125 and -375, evenly around
    // the column's centre.
    for (int i = 0; i < MissionsPopupTemplate::CardsPerTab; ++i) {
        auto& card = Node(column, ("MissionView" + std::to_string(i)).c_str(), {0.f, kFirstCardY - kCardStep * i},
                          {kCardWidth, kCardHeight});
        auto* view = card.AddComponent<MissionView>();
        view->progressView = BuildProgressView(card);
        view->completedView = BuildCompletedView(card);
        // Stays hidden until MissionView::Setup activates it, so a card without a mission never
        // shows blank.
        card.SetActive(false);
        // Slot i later receives mission i, so the cards must be added from top to bottom.
        widget->views.emplace_back(view);
    }
    return widget;
}

// Parented to the button, so hiding an unavailable tab hides its badge too. The offset (180, 38)
// lies near a corner of the 420 by 100 button.
engine::GameObject* Indicator(engine::ui::Button& button) {
    auto& badge = Node(*button.GetGameObject(), "Indicator", {180.f, 38.f}, {34.f, 34.f});
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&badge), kBadge)->SetRaycastTarget(false);
    // Off until MissionTabsWidget::Setup reports a completed mission.
    badge.SetActive(false);
    return &badge;
}

// Buttons 420 wide at -222 and 222 leave 24 between them and stay inside the 880 row.
void BuildTabs(MissionsPopupView& view, engine::GameObject& panel) {
    auto& row = Node(panel, "MissionTabsWidget", {0.f, 570.f}, {880.f, 110.f});
    auto* tabs = row.AddComponent<MissionTabsWidget>();
    tabs->temporaryButton = EventButton<Events::TemporaryButtonMissionTabEvent>(row, "TemporaryButton", {-222.f, 0.f},
                                                                                {420.f, 100.f}, "DAILY", 44);
    tabs->temporaryLabel = tabs->temporaryButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    tabs->baseButton =
        EventButton<Events::BaseButtonMissionTabEvent>(row, "BaseButton", {222.f, 0.f}, {420.f, 100.f}, "MAIN", 44);
    tabs->baseLabel = tabs->baseButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    tabs->selectedSprite = engine::SpriteLibrary::Get("ui/tab_selected");
    tabs->notSelectedSprite = engine::SpriteLibrary::Get("ui/tab_normal");
    // The selected label takes the dark panel colour and the other one the light text colour, to
    // suit their different sprites.
    tabs->selectedLabelColor = kPanel;
    tabs->notSelectedLabelColor = kText;
    tabs->temporaryIndicator = Indicator(*tabs->temporaryButton);
    tabs->baseIndicator = Indicator(*tabs->baseButton);
    view.tabsWidget = tabs;
}

// The timer is a sibling of the card column, not part of it, so the widget must show and hide
// both.
void BuildTemporaryTab(MissionsPopupView& view, engine::GameObject& panel) {
    auto& tab = Node(panel, "TemporaryQuestsWidget", {0.f, -40.f}, {kCardWidth, 1100.f});
    auto* widget = tab.AddComponent<TemporaryQuestsWidget>();
    auto& timerRoot = Node(tab, "TemporaryMissionsTimerView", {0.f, 480.f}, {kCardWidth, 60.f});
    auto* timer = timerRoot.AddComponent<TemporaryMissionsTimerView>();
    timer->timerLabel = TemplateParts::LabelAt(timerRoot, "TimerLabel", {0.f, 0.f}, {kCardWidth, 60.f}, 36, "", kGold);
    timer->timerFormat = "NEW MISSIONS IN {0}";
    widget->timerView = timer;
    widget->missionsWidget = BuildCards(tab);
    // Makes room for the timer: the top card's centre moves from 375 to 285, which puts its upper
    // edge at 400, 50 below the timer's lower edge at 450.
    engine::ui::RectTransform::Of(widget->missionsWidget->GetGameObject())->SetAnchoredPosition({0.f, -90.f});
    view.temporaryQuestsWidget = widget;
}

void BuildBaseTab(MissionsPopupView& view, engine::GameObject& panel) {
    auto& tab = Node(panel, "BaseMissionsWidget", {0.f, -40.f}, {kCardWidth, 1100.f});
    auto* widget = tab.AddComponent<BaseMissionsWidget>();
    widget->missionsWidget = BuildCards(tab);
    // The same offset as in the temporary tab, though there is no timer here, so the cards stay in
    // place when tabs switch.
    engine::ui::RectTransform::Of(widget->missionsWidget->GetGameObject())->SetAnchoredPosition({0.f, -90.f});
    view.baseMissionsWidget = widget;
}

}  // namespace

// Has to run before the popup is requested by Path.
void MissionsPopupTemplate::Register() { engine::Resources::RegisterPrefab(Path, &MissionsPopupTemplate::Build); }

// The view comes first because the tab builders store their widgets in it.
void MissionsPopupTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<MissionsPopupView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // The dimmed backdrop keeps taps from reaching the lobby and the map under the popup.
    auto* backdrop = TemplateParts::Fill(root, "Backdrop");
    TemplateParts::Panel(*backdrop, engine::Color(0.f, 0.f, 0.f, 0.7f));

    // The panel spans y -750 to 750, and the title, tab row, cards and close button are all placed
    // from its centre.
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {960.f, 1500.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 680.f}, {700.f, 90.f}, 60, "MISSIONS", kGold);
    BuildTabs(*view, panel);
    BuildTemporaryTab(*view, panel);
    BuildBaseTab(*view, panel);

    auto* close =
        TemplateParts::Button(panel, "CloseButton", {0.5f, 0.5f}, {410.f, 680.f}, {100.f, 100.f}, kGrey, "X", 56);
    auto* closeButton = close->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    // Wired in two steps: the component needs the button, and the view needs the component.
    closeButton->closeButton = close;
    view->closeWindowButton = closeButton;
}

}  // namespace Meta::Missions::View
