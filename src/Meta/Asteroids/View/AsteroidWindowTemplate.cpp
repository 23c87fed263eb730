/*
 * Lays out the asteroid window in code: a dimmed backdrop, a centred panel, a row of resource
 * slots and the claim and close buttons. Build creates each part and stores it in the window's
 * view, leaving the amounts, multipliers and cost blank for other code to fill in. Register binds
 * Build to the prefab path and must come before the window is requested.
 */
#include "Meta/Asteroids/View/AsteroidWindowTemplate.h"

#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Asteroids::View {
namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kSlot = engine::Color::FromBytes(44, 52, 86);
const engine::Color kClaim = engine::Color::FromBytes(96, 160, 96);
const engine::Color kVideo = engine::Color::FromBytes(226, 150, 48);
const engine::Color kHard = engine::Color::FromBytes(150, 96, 220);
const engine::Color kTitle = engine::Color::FromBytes(255, 196, 72);

// Adds an empty label to a button, moved up or down by y so that several texts can share one
// button.
engine::ui::Text* ButtonText(engine::ui::Button& button, const char* name, float y) {
    auto* text = TemplateParts::Label(*button.GetGameObject(), name, {300.f, 50.f}, 40, "");
    engine::ui::RectTransform::Of(text->GetGameObject())->SetAnchoredPosition({0.f, y});
    return text;
}

}  // namespace

void AsteroidWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &AsteroidWindowTemplate::Build); }

void AsteroidWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<AsteroidWindowView>(root);
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 900.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    auto* title = TemplateParts::Label(panel, "Title", {880.f, 100.f}, 64, "ASTEROID", kTitle);
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 360.f});

    // Slots run left to right in the order they enter view->resources, so an index there matches a
    // place on screen.
    for (int i = 0; i < SlotsCount; ++i) {
        // Slot 0 is at -375 and slot 1 at -225: cells 140 wide on a step of 150 leave gaps of 10.
        // The start value centres a row of six, ending at 375, so a different SlotsCount needs a
        // new start.
        const float x = -375.f + 150.f * static_cast<float>(i);
        auto* cell = TemplateParts::Child(panel, "Slot", {0.5f, 0.5f}, {x, 120.f}, {140.f, 160.f});
        TemplateParts::Panel(*cell, kSlot);
        auto* slot = cell->GetGameObject()->AddComponent<UI::Components::InventoryItemView>();
        // The icon covers -20 to 70 in a cell reaching from -80 to 80, which leaves room below for
        // the count, centred at -55 and 45 high.
        auto* icon = TemplateParts::Child(*cell->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.f, 25.f}, {90.f, 90.f});
        slot->iconImage = TemplateParts::Panel(*icon, engine::Color::White());
        auto* count = TemplateParts::Label(*cell->GetGameObject(), "Count", {140.f, 45.f}, 32, "");
        engine::ui::RectTransform::Of(count->GetGameObject())->SetAnchoredPosition({0.f, -55.f});
        slot->countText = count;
        view->resources.emplace_back(slot);
    }

    // The three claim buttons are 260 wide at -300, 0 and 300, so there are gaps of 40 and the
    // outer edges at 430 stay inside the panel's 470.
    view->claimButton = TemplateParts::Button(panel, "ClaimButton", {0.5f, 0.5f}, {-300.f, -200.f}, {260.f, 160.f},
                                              kClaim, "CLAIM", 44);
    auto* rv =
        TemplateParts::Button(panel, "RvButton", {0.5f, 0.5f}, {0.f, -200.f}, {260.f, 160.f}, kVideo, "VIDEO", 40);
    view->rvButton = rv;
    view->rvMultiplierText = ButtonText(*rv, "RvMultiplierText", -50.f);
    // The button's own caption is empty because the multiplier at 30 and the cost at -40 take its
    // place, with 20 units between the two labels.
    auto* hard =
        TemplateParts::Button(panel, "HardButton", {0.5f, 0.5f}, {300.f, -200.f}, {260.f, 160.f}, kHard, "", 40);
    view->hardButton = hard;
    view->hardMultiplierText = ButtonText(*hard, "HardMultiplierText", 30.f);
    view->hardCostText = ButtonText(*hard, "HardCostText", -40.f);
    // Spans -420 to -320, between the claim row ending at -280 and the panel's lower edge at -450.
    view->closeButton =
        TemplateParts::Button(panel, "CloseButton", {0.5f, 0.5f}, {0.f, -370.f}, {300.f, 100.f}, kSlot, "CLOSE", 40);
}

}  // namespace Meta::Asteroids::View
