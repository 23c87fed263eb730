/*
 * Builds the whole planet popup in code and registers that builder as a prefab under a path. Build
 * dresses the root as a window, adds backdrop and panel, then lets one helper per section create
 * its nodes and store them in the view's handles. The helpers share a few small functions for
 * centred nodes, labels and event buttons. Only structure, fixed captions and starting looks are
 * set here; planet data and the choice of the visible info view come later through the view's Show
 * methods.
 */
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupTemplate.h"

#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"
#include "Meta/Shuttles/View/ShuttleSlotViewTemplate.h"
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

namespace Meta::LobbyPlanetPopup::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kRow = engine::Color::FromBytes(34, 44, 78);
// Green serves the play and multiply buttons and also the multiplied amounts in the resource list.
const engine::Color kPlay = engine::Color::FromBytes(72, 170, 88);
const engine::Color kBuy = engine::Color::FromBytes(226, 150, 48);
const engine::Color kDestroy = engine::Color::FromBytes(200, 64, 52);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);

// Anchors the node at the middle of its parent, so positions throughout this file are offsets from
// the parent's centre, with positive y upwards.
engine::GameObject& Node(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    return *TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, size)->GetGameObject();
}

// TemplateParts::Label takes no position, so the label is moved through its RectTransform
// afterwards.
engine::ui::Text* Label(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                        int font, const std::string& text,
                        engine::Color color = engine::Color::FromBytes(245, 240, 225)) {
    auto* label = TemplateParts::Label(parent, name, size, font, text, color);
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition(position);
    return label;
}

// Creates a button and puts on the same object the component that ties it to TEvent; the event
// type is thus fixed at compile time by the call. Pass label to get the caption back when a view
// has to rewrite it later; leave it null for a fixed caption.
template <class TEvent>
PopupEventButton<TEvent>* EventButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                      engine::Vector2 size, engine::Color color, const std::string& text,
                                      engine::ui::Text** label = nullptr) {
    auto* button = TemplateParts::Button(parent, name, {0.5f, 0.5f}, position, size, color, text, 52);
    auto* element = button->GetGameObject()->AddComponent<PopupEventButton<TEvent>>();
    // The component needs this link to the button it sits beside.
    element->button = button;
    if (label) *label = button->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    return element;
}

// Fills the planet header at the top of the panel. Name, picture and the visible state are set
// later by the widget's Show.
void BuildHeader(LobbyPlanetPopupView& view, engine::GameObject& panel) {
    auto& header = Node(panel, "PlanetHeader", {0.f, 420.f}, {860.f, 420.f});
    auto* widget = header.AddComponent<LobbyPlanetViewWidget>();
    widget->nameLabel = Label(header, "NameLabel", {0.f, 170.f}, {820.f, 80.f}, 60, "");
    widget->levelLabel = Label(header, "LevelLabel", {0.f, 105.f}, {820.f, 50.f}, 36, "PLANET");
    // Picture and root are separate handles: the sprite is swapped on the image, while hiding the
    // root takes the picture away as a whole.
    auto& planetRoot = Node(header, "PlanetRoot", {0.f, -60.f}, {260.f, 260.f});
    widget->planetRoot = &planetRoot;
    widget->planetImage = TemplateParts::Panel(*engine::ui::RectTransform::Of(&planetRoot), engine::Color::White());
    widget->previousButton = EventButton<Events::PreviousPlanetButtonEvent>(header, "previousPlanetButton",
                                                                            {-330.f, -60.f}, {120.f, 120.f}, kRow, "<");
    widget->nextButton = EventButton<Events::NextPlanetButtonEvent>(header, "nextPlanetButton", {330.f, -60.f},
                                                                    {120.f, 120.f}, kRow, ">");
    // The available, locked and destroy roots share one spot under the picture, which works
    // because Show activates at most one of them. The destroyed root sits in the middle instead,
    // where the picture is hidden in that state.
    auto& available = Node(header, "AvailableRoot", {0.f, -200.f}, {400.f, 40.f});
    widget->availableRoot = &available;
    auto& locked = Node(header, "LockedRoot", {0.f, -200.f}, {400.f, 50.f});
    Label(locked, "LockedLabel", {0.f, 0.f}, {400.f, 50.f}, 40, "LOCKED", kGold);
    widget->lockedRoot = &locked;
    auto& destroy = Node(header, "DestroyRoot", {0.f, -200.f}, {400.f, 50.f});
    Label(destroy, "DestroyLabel", {0.f, 0.f}, {400.f, 50.f}, 40, "DESTROY?", kDestroy);
    widget->destroyRoot = &destroy;
    auto& destroyed = Node(header, "DestroyedRoot", {0.f, 0.f}, {600.f, 120.f});
    Label(destroyed, "DestroyedLabel", {0.f, 0.f}, {600.f, 120.f}, 72, "DESTROYED", kDestroy);
    widget->destroyedRoot = &destroyed;
    view.planetWidget = widget;
}

// Builds one resource row: icon on the left, then name, amount and multiplied amount. Texts start
// empty and are filled by PlanetItemView::Show.
PlanetItemView* ItemSlot(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    auto* rect = TemplateParts::Child(parent, name.c_str(), {0.5f, 0.5f}, position, {820.f, 80.f});
    TemplateParts::Panel(*rect, kRow);
    auto& row = *rect->GetGameObject();
    auto* item = row.AddComponent<PlanetItemView>();
    auto* icon = TemplateParts::Child(row, "Icon", {0.5f, 0.5f}, {-360.f, 0.f}, {64.f, 64.f});
    item->icon = TemplateParts::Panel(*icon, engine::Color::White());
    item->nameLabel = Label(row, "Name", {-120.f, 0.f}, {400.f, 70.f}, 40, "");
    item->amountLabel = Label(row, "Amount", {200.f, 0.f}, {200.f, 70.f}, 40, "", kGold);
    item->multiplierAmountLabel = Label(row, "MultiplierAmount", {340.f, 0.f}, {140.f, 70.f}, 40, "", kPlay);
    return item;
}

// Builds the resource list with its two alternative headers, four ordinary rows and one core row.
void BuildItems(LobbyPlanetPopupView& view, engine::GameObject& panel) {
    auto& items = Node(panel, "PlanetItems", {0.f, -60.f}, {860.f, 520.f});
    auto* widget = items.AddComponent<PlanetItemsWidget>();
    auto& header = Node(items, "DefaultHeader", {0.f, 225.f}, {820.f, 60.f});
    Label(header, "HeaderLabel", {0.f, 0.f}, {820.f, 60.f}, 40, "RESOURCES");
    widget->defaultHeaderRoot = &header;
    // Sits exactly over the default header, so the two are meant to take turns and not to show
    // together.
    widget->rewardHeaderLabel = Label(items, "RewardHeader", {0.f, 225.f}, {820.f, 60.f}, 40, "", kGold);
    // Rows step down by 90 for a height of 80, leaving gaps of 10: i = 0 to 3 gives y = 150, 60,
    // -30 and -120. With more rows, the next would land on the core row.
    for (int i = 0; i < 4; ++i)
        widget->itemViews.emplace_back(ItemSlot(items, "Item" + std::to_string(i), {0.f, 150.f - 90.f * i}));
    // Continues the same spacing as a fifth row (-120 - 90 = -210), but has its own handle because
    // it is not part of itemViews.
    widget->coreItemView = ItemSlot(items, "CoreItem", {0.f, -210.f});
    auto& multiplier = Node(items, "MultiplierRoot", {300.f, 225.f}, {200.f, 60.f});
    widget->rewardMultiplierLabel = Label(multiplier, "RewardMultiplier", {0.f, 0.f}, {200.f, 60.f}, 40, "", kPlay);
    widget->multiplierRoot = &multiplier;
    view.itemsWidget = widget;
}

// Between the items and the info views: a caption and the mining shuttle's slot.
void BuildShuttlesPreview(LobbyPlanetPopupView& view, engine::GameObject& panel) {
    // One size drives the row height, the slot node and the slot template, so the three stay in
    // step.
    constexpr float SlotSize = 140.f;
    auto& shuttles = Node(panel, "ShuttlesPreview", {0.f, -385.f}, {860.f, SlotSize});
    Label(shuttles, "ShuttlesLabel", {-150.f, 0.f}, {400.f, 60.f}, 34, "MINING SHUTTLE");
    auto& slot = Node(shuttles, "ShuttleSlot", {160.f, 0.f}, {SlotSize, SlotSize});
    view.shuttlesPreview = Shuttles::View::ShuttleSlotViewTemplate::Build(slot, SlotSize, false);
    // Starts the slot in its empty look, until ShowShuttlesPreview brings a shuttle.
    view.shuttlesPreview->SetOpenedView(std::nullopt);
    view.shuttlesPreviewRoot = &shuttles;
}

// Creates the five info views at the same place and size. They overlap on purpose: the view's
// Activate leaves just the requested one on. The tutorial handles are filled here too, because
// they point into the locked view.
void BuildInfoViews(LobbyPlanetPopupView& view, engine::GameObject& panel) {
    const engine::Vector2 at{0.f, -540.f};
    const engine::Vector2 wide{520.f, 120.f};

    auto& opened = Node(panel, "OpenedPlanetInfoView", at, {860.f, 140.f});
    auto* openedView = opened.AddComponent<OpenedPlanetInfoView>();
    openedView->startButton =
        EventButton<Events::StartGameplayButtonEvent>(opened, "startGameplayButton", {0.f, 0.f}, wide, kPlay, "PLAY");
    view.openedInfoView = openedView;

    auto& completed = Node(panel, "CompletedPlanetInfoView", at, {860.f, 140.f});
    auto* completedView = completed.AddComponent<CompletedPlanetInfoView>();
    engine::ui::Text* hardLabel = nullptr;
    // The button spans x from -380 to 100 and the destroy button from 150 to 410, which leaves 50
    // between them inside the 860 wide row.
    completedView->hardStartButton = EventButton<Events::StartHardGameplayButtonEvent>(
        completed, "hardStartButton", {-140.f, 0.f}, {480.f, 120.f}, kPlay, "PLAY", &hardLabel);
    completedView->hardCostLabel = hardLabel;
    // The StartDestroyPlanetButton component sits on a parent node, with the actual event button
    // as its child.
    auto& destroyRoot = Node(completed, "StartDestroyPlanetButton", {280.f, 0.f}, {260.f, 120.f});
    auto* destroyButton = destroyRoot.AddComponent<StartDestroyPlanetButton>();
    engine::ui::Text* destroyLabel = nullptr;
    destroyButton->button = EventButton<Events::StartDestroyButtonEvent>(
        destroyRoot, "startDestroyButton", {0.f, 0.f}, {260.f, 120.f}, kDestroy, "DESTROY", &destroyLabel);
    // The background image is expected on the button's own object; it is used on the next step
    // without a null check.
    destroyButton->buttonImage = destroyButton->button->GetGameObject()->GetComponent<engine::ui::Image>();
    // The sprites carry the colours.
    destroyButton->buttonImage->SetColor(engine::Color::White());
    // Both sprites are handed over up front, so the component can change its look by state without
    // loading anything itself.
    destroyButton->interactableSprite = engine::SpriteLibrary::Get("ui/destroy_button");
    destroyButton->notInteractableSprite = engine::SpriteLibrary::Get("ui/destroy_button_disabled");
    destroyButton->iconLabel = destroyLabel;
    // Smaller than the 52 that EventButton gives, because the caption shares a 260 wide button
    // with an icon.
    destroyLabel->SetFontSize(38);
    // Shifts the caption right to make room for the icon, which covers x from -120 to -64 on a
    // button that starts at -130.
    engine::ui::RectTransform::Of(destroyLabel->GetGameObject())->SetAnchoredPosition({28.f, 0.f});
    auto& icon = Node(*destroyButton->button->GetGameObject(), "Icon", {-92.f, 0.f}, {56.f, 56.f});
    destroyButton->iconImage = icon.AddComponent<engine::ui::Image>();
    destroyButton->iconImage->SetSprite(engine::SpriteLibrary::Get("ui/destroy_icon"));
    // The icon lies over the button, so it must not take the taps meant for it.
    destroyButton->iconImage->SetRaycastTarget(false);
    completedView->destroyButton = destroyButton;
    view.completedInfoView = completedView;

    auto& locked = Node(panel, "LockedPlanetInfoView", at, {860.f, 140.f});
    auto* lockedView = locked.AddComponent<LockedPlanetInfoView>();
    engine::ui::Text* costLabel = nullptr;
    // The caption is fetched because Show rewrites it with the price; "UNLOCK" stands only until
    // then.
    lockedView->buyButton = EventButton<Events::OpenPlanetButtonEvent>(locked, "openPlanetButton", {0.f, 0.f}, wide,
                                                                       kBuy, "UNLOCK", &costLabel);
    lockedView->costLabel = costLabel;
    view.lockedInfoView = lockedView;

    auto& destroy = Node(panel, "DestroyPlanetInfoView", at, {860.f, 140.f});
    auto* destroyView = destroy.AddComponent<DestroyPlanetInfoView>();
    // Back spans x from -390 to -50 and destroy from 10 to 390, keeping 60 between two buttons
    // with opposite effects.
    destroyView->backButton = EventButton<Events::StopDestroyButtonEvent>(destroy, "stopDestroyButton", {-220.f, 0.f},
                                                                          {340.f, 120.f}, kGrey, "BACK");
    engine::ui::Text* destroyCost = nullptr;
    destroyView->destroyForHardButton = EventButton<Events::DestroyForHardButtonEvent>(
        destroy, "destroyForHardButton", {200.f, 0.f}, {380.f, 120.f}, kDestroy, "0", &destroyCost);
    destroyView->costLabel = destroyCost;
    view.destroyInfoView = destroyView;

    auto& destroyed = Node(panel, "DestroyedPlanetInfoView", at, {860.f, 140.f});
    auto* destroyedView = destroyed.AddComponent<DestroyedPlanetInfoView>();
    engine::ui::Text* multiplierLabel = nullptr;
    destroyedView->multiplyButton = EventButton<Events::MultiplyDestroyRewardButtonEvent>(
        destroyed, "multiplyRewardButton", {0.f, 0.f}, wide, kPlay, "x2", &multiplierLabel);
    destroyedView->multiplierLabel = multiplierLabel;
    view.destroyedInfoView = destroyedView;

    // Placed on the panel and not on the locked view, so the component's object stays active when
    // another info view is shown.
    auto* tutorial = panel.AddComponent<LobbyPlanetTutorialElements>();
    tutorial->OpenPlanetButton = lockedView->buyButton;
    tutorial->OpenPlanetAnchor = lockedView->buyButton->GetGameObject()->GetTransform();
    // At 540 by 140 it reaches 10 beyond the 520 by 120 button on every side. As a child of the
    // locked view it disappears along with it.
    auto& shine = Node(locked, "OpenPlanetButtonShine", {0.f, 0.f}, {540.f, 140.f});
    // Drawn over the button, so it must let the taps through to it.
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&shine), engine::Color(1.f, 1.f, 0.6f, 0.25f))
        ->SetRaycastTarget(false);
    // Hidden from the start; whoever runs the tutorial turns it on through the handle below.
    shine.SetActive(false);
    tutorial->OpenPlanetButtonShine = &shine;
    view.tutorialElements = tutorial;
}

}  // namespace

// Has to run before the popup is requested by Path, since this call is what links the path to
// Build.
void LobbyPlanetPopupTemplate::Register() { engine::Resources::RegisterPrefab(Path, &LobbyPlanetPopupTemplate::Build); }

// Child order matters: the backdrop comes first so that the panel is drawn over it, and the
// sections follow inside the panel.
void LobbyPlanetPopupTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<LobbyPlanetPopupView>(root);
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // The dimmed backdrop keeps taps from reaching the lobby and the map under the popup.
    auto* backdrop = TemplateParts::Fill(root, "Backdrop");
    TemplateParts::Panel(*backdrop, engine::Color(0.f, 0.f, 0.f, 0.7f));

    // The sections are laid out against this 1300 height, from 630 at the top of the header to
    // -610 at the bottom of the info views, inside edges at 650 and -650.
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1300.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    BuildHeader(*view, panel);
    BuildItems(*view, panel);
    BuildShuttlesPreview(*view, panel);
    BuildInfoViews(*view, panel);

    // Added after the sections because its corner overlaps the box of the name label; as a later
    // sibling it is drawn on top.
    auto* close = TemplateParts::Button(panel, "closePlanetPopupButton", {0.5f, 0.5f}, {400.f, 580.f}, {100.f, 100.f},
                                        kGrey, "X", 56);
    auto* closeButton = close->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    closeButton->closeButton = close;
    // The component lives on the button's own object, so when Activate hides it the whole button
    // goes.
    view->closeWindowButton = closeButton;
}

}  // namespace Meta::LobbyPlanetPopup::View
