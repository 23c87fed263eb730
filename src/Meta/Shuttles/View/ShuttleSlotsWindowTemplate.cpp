/*
 * Builds the whole shuttle slots window in code and fills the handles of its
 * ShuttleSlotsWindowView. Register ties the window's path to Build, which makes the view first and
 * then hands it to the planet and panel builders to receive their parts. Both the panel's slots
 * and the copy that follows the finger come from BuildDraggableSlot, so they look the same. The
 * planet's own place uses the plain slot template, without the dragging parts.
 */
#include "Meta/Shuttles/View/ShuttleSlotsWindowTemplate.h"

#include "Meta/Lobby/View/PlanetSwitchWidget.h"
#include "Meta/Shuttles/View/DraggableShuttleSlotComponent.h"
#include "Meta/Shuttles/View/DraggableShuttleSlotView.h"
#include "Meta/Shuttles/View/PlanetShuttleSlotView.h"
#include "Meta/Shuttles/View/ShuttleSlotViewTemplate.h"
#include "Meta/Shuttles/View/ShuttleSlotsToPlanetPanel.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Shuttles::View {

namespace {

using UI::Templates::TemplateParts;

// Shared palette: kAccent marks the buy and hangar buttons, kButton the other buttons, and kTitle
// the planet name and window title.
const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kBoard = engine::Color::FromBytes(14, 18, 34);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

// Builds the upper half: the planet switch and, on the same panel, the place that slots are
// dropped on. The switch widget and the place are handed to the view, which subscribes to them
// later.
void BuildPlanet(engine::GameObject& root, ShuttleSlotsWindowView& view) {
    auto* rect = TemplateParts::Child(root, "Planet", {0.5f, 0.5f}, {0.f, 420.f}, {1000.f, 720.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* widget = object.AddComponent<Lobby::View::PlanetSwitchWidget>();
    auto* imageRect = TemplateParts::Child(object, "PlanetImage", {0.5f, 0.5f}, {0.f, 160.f}, {300.f, 300.f});
    widget->planetImage = TemplateParts::Panel(*imageRect, engine::Color::White());
    widget->planetImage->SetRaycastTarget(false);
    widget->planetNameLabel = TemplateParts::LabelAt(object, "PlanetName", {0.f, -30.f}, {700.f, 60.f}, 44, "", kTitle);
    widget->previousButton = TemplateParts::Button(object, "PreviousButton", {0.5f, 0.5f}, {-390.f, 160.f},
                                                   {140.f, 140.f}, kButton, "<", 64);
    widget->nextButton =
        TemplateParts::Button(object, "NextButton", {0.5f, 0.5f}, {390.f, 160.f}, {140.f, 140.f}, kButton, ">", 64);
    widget->selectCurrentPlanetButton = TemplateParts::Button(object, "SelectCurrentPlanetButton", {0.5f, 0.5f},
                                                              {330.f, -240.f}, {260.f, 90.f}, kButton, "PLANET", 36);
    view.planetSwitchWidget = widget;

    constexpr float size = 200.f;
    auto* placeRect = TemplateParts::Child(object, "PlanetShuttleSlot", {0.5f, 0.5f}, {0.f, -220.f}, {size, size});
    // Unlike the parts drawn by the slot template, this panel is not turned off as a raycast
    // target. A finger over it can then give a hit from which TryFindRaycast finds the place.
    auto* hit = TemplateParts::Panel(*placeRect, engine::Color::FromBytes(36, 50, 88));
    (void)hit;
    // Sits on the same object as the hit panel, so the search through the parents reaches it.
    auto* place = placeRect->GetGameObject()->AddComponent<PlanetShuttleSlotView>();
    place->slotView = ShuttleSlotViewTemplate::Build(*placeRect->GetGameObject(), size, false);
    // The place never looks locked: empty until a slot is bound.
    place->slotView->SetOpenedView(std::nullopt);
    TemplateParts::LabelAt(object, "PlaceHint", {-330.f, -220.f}, {300.f, 110.f}, 28, "DROP A SLOT\nON THE PLANET");
    view.planetShuttleSlotView = place;
}

// Builds the lower half: the grid of slots, the buy button and the hidden drag copy.
void BuildPanel(engine::GameObject& root, ShuttleSlotsWindowView& view) {
    auto* rect = TemplateParts::Child(root, "SlotsPanel", {0.5f, 0.5f}, {0.f, -380.f}, {1000.f, 620.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<ShuttleSlotsToPlanetPanel>();
    TemplateParts::LabelAt(object, "Title", {0.f, 270.f}, {700.f, 60.f}, 36, "SHUTTLE SLOTS");
    constexpr float size = 200.f;
    engine::Vector2 last;
    for (int i = 0; i < ShuttleSlotsWindowTemplate::SlotViews; ++i) {
        // Three columns 260 apart and rows 250 apart. Index 0 is at (-260, 120), index 4 at (0,
        // -130) and index 5 at (260, -130).
        const engine::Vector2 at{-260.f + 260.f * static_cast<float>(i % 3), 120.f - 250.f * static_cast<float>(i / 3)};
        auto* slotRect = TemplateParts::Child(object, "ShuttleSlot", {0.5f, 0.5f}, at, {size, size});
        ShuttleSlotsWindowTemplate::BuildDraggableSlot(*slotRect->GetGameObject(), size);
        // The order of Views is the order of the data: SetupAndShowAtIndex matches them by index,
        // and the last one gives way to the buy button.
        panel->Views.emplace_back(slotRect->GetGameObject()->GetComponent<DraggableShuttleSlotView>());
        last = at;
    }
    // Lies exactly over the last slot, at (260, -130), since the panel shows either one or the
    // other.
    panel->buySlotForHardButton = TemplateParts::Button(object, "BuySlotForHardButton", {0.5f, 0.5f}, last,
                                                        {size, size}, kAccent, "BUY\nSLOT", 34);
    // Hidden until SetAbilityToBuyShuttleSlotForHard offers the slot.
    panel->buySlotForHardButton->GetGameObject()->SetActive(false);

    // The copy under the finger sits in canvas units from the bottom-left corner.
    auto* layer = TemplateParts::Fill(root, "DragLayer");
    // Kept out of Views, so it takes no data index and UpdateShuttleView does not reach it.
    auto* copy =
        TemplateParts::Child(*layer->GetGameObject(), "CopyDraggingView", {0.f, 0.f}, {0.f, 0.f}, {size, size});
    ShuttleSlotsWindowTemplate::BuildDraggableSlot(*copy->GetGameObject(), size);
    copy->GetGameObject()->GetComponent<DraggableShuttleSlotComponent>()->SetDraggable(false);
    copy->GetGameObject()->SetActive(false);
    panel->copyDraggingView = copy->GetGameObject()->GetComponent<DraggableShuttleSlotComponent>();
    view.slotsPanel = panel;
}

}  // namespace

// Makes a slot that can be dragged: a touch surface, the slot's looks, then the card and the drag
// component, which point at each other. The rectangle must already exist.
void ShuttleSlotsWindowTemplate::BuildDraggableSlot(engine::GameObject& go, float size) {
    auto* hit = go.AddComponent<engine::ui::Image>();
    // Almost invisible, yet needed: the looks built next let touches through, so this image is the
    // one to catch them.
    hit->SetColor(engine::Color(1.f, 1.f, 1.f, 0.01f));
    auto* slot = ShuttleSlotViewTemplate::Build(go, size, false);
    auto* card = go.AddComponent<DraggableShuttleSlotView>();
    auto* draggable = go.AddComponent<DraggableShuttleSlotComponent>();
    draggable->draggableView = card;
    draggable->raycastTargetImage = hit;
    card->view = slot;
    card->draggable = draggable;
    // Off until the panel has data; SetupAndShowAtIndex then allows it only for a shuttle without
    // a planet.
    draggable->SetDraggable(false);
}

// Creates no objects, only records the builder, so it has to run before the window is asked for by
// its path.
void ShuttleSlotsWindowTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &ShuttleSlotsWindowTemplate::Build);
}

void ShuttleSlotsWindowTemplate::Build(engine::GameObject& root) {
    // The view comes first because both builders below write their handles into it.
    auto* view = Windows::WindowTemplates::Dress<ShuttleSlotsWindowView>(root);
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), kBoard);
    TemplateParts::LabelAt(root, "Title", {0.f, 860.f}, {800.f, 90.f}, 60, "SHUTTLE MINING", kTitle);
    view->exitButton =
        TemplateParts::Button(root, "ExitButton", {0.5f, 0.5f}, {450.f, 860.f}, {120.f, 120.f}, kButton, "X", 56);
    BuildPlanet(root, *view);
    BuildPanel(root, *view);
    view->goToSlotsWindowButton = TemplateParts::Button(root, "GoToSlotsWindowButton", {0.5f, 0.5f}, {0.f, -800.f},
                                                        {460.f, 100.f}, kAccent, "HANGAR", 42);
}

}  // namespace Meta::Shuttles::View
