/*
 * Builds the hangar window's object tree in code and stores each part's handle in
 * ShuttlesWindowView. Register files the builders under their paths, and Build later runs the
 * helpers, each of which makes one section. The slot row and the merge row occupy the same
 * rectangle, as do their buttons below, so the merge parts start inactive and the window opens on
 * the slots. The inventory must be built before the drag copy, which is stored in its panel.
 */
#include "Meta/Shuttles/View/ShuttlesWindowTemplate.h"

#include "Meta/Currency/Data/GameResourceType.h"
#include "Meta/Shuttles/View/DraggableShuttleComponent.h"
#include "Meta/Shuttles/View/ShuttleMergeSlotView.h"
#include "Meta/Shuttles/View/ShuttleMergeWidget.h"
#include "Meta/Shuttles/View/ShuttleSlotViewTemplate.h"
#include "Meta/Shuttles/View/ShuttleSlotsWidget.h"
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"
#include "Meta/Shuttles/View/ShuttlesInventoryViewPanel.h"
#include "Meta/Shuttles/View/ShuttlesWindowView.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Shuttles::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kBoard = engine::Color::FromBytes(14, 18, 34);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

// Builds one currency display and returns its widget for the caller to store. The resource type
// set here decides which amount the widget gets, because the window's DrawCurrencies asks for an
// amount by each widget's own currency. The label reads 0 until then.
UI::Components::CurrencyWidget* Wallet(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                       Currency::Data::GameResourceType type, const char* sprite) {
    auto* back = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {360.f, 90.f});
    TemplateParts::Panel(*back, engine::Color(0.f, 0.f, 0.f, 0.35f))->SetRaycastTarget(false);
    auto* iconRect = TemplateParts::Child(*back->GetGameObject(), "Icon", {0.f, 0.5f}, {52.f, 0.f}, {70.f, 70.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetSprite(engine::SpriteLibrary::Get(sprite));
    icon->SetRaycastTarget(false);
    auto* widget = back->GetGameObject()->AddComponent<UI::Components::CurrencyWidget>();
    widget->resourceType = type;
    widget->targetPoint = iconRect;
    widget->label = TemplateParts::LabelAt(*back->GetGameObject(), "Amount", {50.f, 0.f}, {240.f, 80.f}, 44, "0");
    return widget;
}

void BuildSlots(engine::GameObject& root, ShuttlesWindowView& view) {
    auto* rect = TemplateParts::Child(root, "SlotsWidget", {0.5f, 0.5f}, {0.f, 470.f}, {1000.f, 340.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* widget = object.AddComponent<ShuttleSlotsWidget>();
    TemplateParts::LabelAt(object, "Title", {-300.f, 135.f}, {360.f, 50.f}, 34, "SLOTS");
    widget->slotsBusyLabel = TemplateParts::LabelAt(object, "BusyLabel", {300.f, 135.f}, {360.f, 50.f}, 32, "", kTitle);
    constexpr float size = 200.f;
    for (int i = 0; i < ShuttlesWindowTemplate::SlotViews; ++i) {
        // Slots are 200 wide and 230 apart, which leaves gaps of 30. Four of them stand at -345,
        // -115, 115 and 345, so the row is centred; with another SlotViews the start value would
        // have to change too.
        const float x = -345.f + 230.f * static_cast<float>(i);
        auto* slotRect = TemplateParts::Child(object, "ShuttleSlot", {0.5f, 0.5f}, {x, -30.f}, {size, size});
        widget->views.emplace_back(ShuttleSlotViewTemplate::Build(*slotRect->GetGameObject(), size, true));
    }
    // The buy button takes the exact place and size of the last slot view: -345 + 230 * 3 = 345.
    const float lastX = -345.f + 230.f * static_cast<float>(ShuttlesWindowTemplate::SlotViews - 1);
    widget->buySlotForHardButton = TemplateParts::Button(object, "BuySlotForHardButton", {0.5f, 0.5f}, {lastX, -30.f},
                                                         {size, size}, kAccent, "BUY\nSLOT", 34);
    // Starts hidden, so at first the last slot view is not covered.
    widget->buySlotForHardButton->GetGameObject()->SetActive(false);
    view.slotsWidget = widget;
}

// Builds one place of the merge row with a free look and a filled look, of which the free one
// shows first. The result flag changes two things: the text of the free look, and whether cards
// may be dropped here.
ShuttleMergeSlotView* MergeSlot(engine::GameObject& parent, const char* name, engine::Vector2 position, bool result) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {200.f, 200.f});
    auto& object = *rect->GetGameObject();
    auto* slot = object.AddComponent<ShuttleMergeSlotView>();
    slot->canvasGroup = object.AddComponent<engine::ui::CanvasGroup>();
    auto* hit = TemplateParts::Panel(*rect, engine::Color::FromBytes(36, 50, 88));
    (void)hit;
    slot->selectButton = object.AddComponent<engine::ui::Button>();
    auto* freeRect = TemplateParts::Fill(object, "Free");
    auto* freeLabel =
        TemplateParts::Label(*freeRect->GetGameObject(), "Label", {180.f, 40.f}, 28, result ? "RESULT" : "+");
    freeLabel->SetRaycastTarget(false);
    slot->freeRoot = freeRect->GetGameObject();
    auto* activeRect = TemplateParts::Fill(object, "Active");
    auto* card = TemplateParts::Child(*activeRect->GetGameObject(), "Shuttle", {0.5f, 0.5f}, {0.f, 0.f},
                                      {ShuttleViewTemplate::CardSize, ShuttleViewTemplate::CardSize});
    // The filled look reuses the inventory's card prefab, so both are drawn alike. The loaded
    // prefab is dereferenced at once, so its path must be registered before a window is built;
    // Register sees to that.
    auto* shown =
        engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(ShuttleViewTemplate::DraggablePath));
    shown->GetTransform()->SetParent(card->GetTransform(), false);
    // Only the slot's own button takes the touch; the card drawn in it is a picture.
    if (auto* image = shown->GetComponent<engine::ui::Image>()) image->SetRaycastTarget(false);
    // The card brings its own drag component, which must not let the player pull the picture out
    // of the slot.
    if (auto* draggable = shown->GetComponent<DraggableShuttleComponent>()) draggable->interactable = false;
    slot->shuttleView = shown->GetComponent<ShuttleView>();
    // With both flags off, ShuttleView leaves the equipped and merge marks hidden, as the card
    // template made them. Otherwise a shuttle placed here, being selected for merge, could be
    // drawn under its own dark overlay. The selection is still written to the shuttle's record.
    slot->shuttleView->shouldChangeEquippedActivity = false;
    slot->shuttleView->shouldChangeSelectedActivity = false;
    activeRect->GetGameObject()->SetActive(false);
    slot->activeRoot = activeRect->GetGameObject();
    // The inventory's TryFindRaycast passes over a slot with this flag off, so a card dropped on
    // the result is not taken as a merge drop.
    slot->enableDropInSlot = !result;
    // The slot starts empty, so there is nothing to select yet.
    slot->selectButton->SetInteractable(false);
    return slot;
}

void BuildMerge(engine::GameObject& root, ShuttlesWindowView& view) {
    auto* rect = TemplateParts::Child(root, "MergeWidget", {0.5f, 0.5f}, {0.f, 470.f}, {1000.f, 340.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* widget = object.AddComponent<ShuttleMergeWidget>();
    TemplateParts::LabelAt(object, "Title", {0.f, 135.f}, {900.f, 50.f}, 32, "MERGE SHUTTLES OF EQUAL STARS");
    // The two places stand at -340 and -100, leaving 40 between them, with the arrow at 130 and
    // the result at 320.
    for (int i = 0; i < ShuttlesWindowTemplate::MergeSlots; ++i)
        widget->views.emplace_back(
            MergeSlot(object, "MergeSlot", {-340.f + 240.f * static_cast<float>(i), -30.f}, false));
    TemplateParts::LabelAt(object, "Arrow", {130.f, -30.f}, {80.f, 80.f}, 60, ">", kTitle);
    // Kept apart from views, which holds only the places that accept drops.
    widget->resultView = MergeSlot(object, "ResultSlot", {320.f, -30.f}, true);
    // Covers the same rectangle as the slots widget, so only one of the two should be active;
    // SetInMergeView swaps them.
    object.SetActive(false);
    view.mergeWidget = widget;
}

void BuildInventory(engine::GameObject& root, ShuttlesWindowView& view) {
    auto* rect = TemplateParts::Child(root, "InventoryViewPanel", {0.5f, 0.5f}, {0.f, -420.f}, {1000.f, 1000.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<ShuttlesInventoryViewPanel>();
    TemplateParts::LabelAt(object, "Title", {0.f, 455.f}, {600.f, 60.f}, 38, "HANGAR");
    auto* content =
        TemplateParts::ScrollingCardGrid(object, {0.f, -35.f}, {960.f, 900.f}, ShuttleViewTemplate::CardSize, kBoard);
    // Points at the content of the scrolling grid, not at the panel's own object, which also holds
    // the title.
    panel->root = content->GetTransform();
    view.inventoryViewPanel = panel;
}

// Makes the copy under the window root instead of inside the scrolling grid. It relies on
// BuildInventory having set inventoryViewPanel.
void BuildDragCopy(engine::GameObject& root, ShuttlesWindowView& view) {
    view.inventoryViewPanel->copyDraggingView =
        TemplateParts::DragCopy(root, ShuttleViewTemplate::DraggablePath)->GetComponent<DraggableShuttleComponent>();
}

}  // namespace

void ShuttlesWindowTemplate::Register() {
    // A card prefab already registered under this path is kept, so calling Register again does not
    // replace it. The window's own builder is registered on every call.
    if (!engine::Resources::FindPrefab(ShuttleViewTemplate::DraggablePath))
        engine::Resources::RegisterPrefab(ShuttleViewTemplate::DraggablePath, &ShuttleViewTemplate::BuildDraggable);
    engine::Resources::RegisterPrefab(Path, &ShuttlesWindowTemplate::Build);
}

void ShuttlesWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<ShuttlesWindowView>(root);
    // A full-size board behind the window's sections, made before any of them.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), kBoard);
    TemplateParts::LabelAt(root, "Title", {0.f, 860.f}, {700.f, 90.f}, 64, "SHUTTLES", kTitle);
    view->exitButton =
        TemplateParts::Button(root, "ExitButton", {0.5f, 0.5f}, {450.f, 860.f}, {120.f, 120.f}, kButton, "X", 56);
    view->coinsWidget =
        Wallet(root, "CoinsWidget", {-260.f, 740.f}, Currency::Data::GameResourceType::Coins, "ui/coin");
    view->hardWidget = Wallet(root, "HardWidget", {260.f, 740.f}, Currency::Data::GameResourceType::Hard, "ui/hard");

    BuildSlots(root, *view);
    BuildMerge(root, *view);
    // These two buttons and the next two share two places: MERGE and MERGE! on the left at -250,
    // TO PLANETS and BACK on the right at 250.
    view->goToMergeButton = TemplateParts::Button(root, "GoToMergeButton", {0.5f, 0.5f}, {-250.f, 230.f},
                                                  {460.f, 100.f}, kButton, "MERGE", 42);
    view->shuttleSlotsButton = TemplateParts::Button(root, "ShuttleSlotsButton", {0.5f, 0.5f}, {250.f, 230.f},
                                                     {460.f, 100.f}, kAccent, "TO PLANETS", 42);
    view->mergeButton = TemplateParts::Button(root, "MergeButton", {0.5f, 0.5f}, {-250.f, 230.f}, {460.f, 100.f},
                                              kAccent, "MERGE!", 42);
    view->backToSlotsButton = TemplateParts::Button(root, "BackToSlotsButton", {0.5f, 0.5f}, {250.f, 230.f},
                                                    {460.f, 100.f}, kButton, "BACK", 42);
    // The merge pair starts hidden to match the inactive merge widget.
    view->mergeButton->GetGameObject()->SetActive(false);
    view->backToSlotsButton->GetGameObject()->SetActive(false);
    BuildInventory(root, *view);
    // Has to follow BuildInventory, since it writes the copy into the panel made there.
    BuildDragCopy(root, *view);
}

}  // namespace Meta::Shuttles::View
