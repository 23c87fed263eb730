/*
 * Builds the HUD window's object tree in code and registers that builder under the window's path.
 * Build adds each part below the root, fills in the part's own fields and then stores its view in
 * a field of GameWindow. The order of creation is also the drawing order: bars first, then the
 * flash, the flying resource icon and last the pause container, which covers them all.
 */
#include "Game/Hud/View/GameWindowTemplate.h"

#include "Game/DroneCapacity/View/DroneCapacityWidgetView.h"
#include "Game/Fuel/View/FuelBarView.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/ScreenEffects/View/FlashScreenEffect.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"

namespace Game::Hud::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
// Used by the resume button alone, to set it apart from the pause and lobby buttons in kButton.
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kBarBack = engine::Color(0.05f, 0.07f, 0.14f, 0.8f);
const engine::Color kFuel = engine::Color::FromBytes(236, 176, 52);
const engine::Color kCargo = engine::Color::FromBytes(88, 170, 236);
constexpr const char* FlashShader = "Custom/FlashScreen";
// Shared by the fixed icon beside the cargo bar and the icon that flies to it, so both show the
// same picture.
constexpr const char* CoreResourceSprite = "core";

// What Build still needs of a finished bar: the object to attach a view to and the fill image to
// hand to that view.
struct BarParts {
    engine::GameObject* object;
    engine::ui::Image* fill;
};

// A bar in the top-left corner: a dark back, a fill cut from the left and a caption.
BarParts Bar(engine::GameObject& root, const char* name, float y, engine::Color color, const char* caption) {
    // The anchor {0, 1} is the root's top-left corner and y grows upward, so callers pass a
    // negative y to move a bar down. The two bars sit at -90 and -170: 80 apart at a height of 64,
    // which leaves a gap of 16.
    auto* back = TemplateParts::Child(root, name, {0.f, 1.f}, {320.f, y}, {520.f, 64.f});
    TemplateParts::Panel(*back, kBarBack)->SetRaycastTarget(false);
    auto* fillRect = TemplateParts::Fill(*back->GetGameObject(), "Fill");
    auto* fill = TemplateParts::Panel(*fillRect, color);
    fill->SetRaycastTarget(false);
    // Fill method, origin and amount only count for a Filled image; with another type the bar
    // would keep its full width whatever the amount.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(engine::ui::OriginHorizontal::Left));
    // The bar reads empty until its view sets an amount.
    fill->SetFillAmount(0.f);
    auto* label = TemplateParts::Label(*back->GetGameObject(), "Caption", {200.f, 64.f}, 36, caption);
    // Moves the caption to the left part of the bar, which leaves room on the right for the cargo
    // bar's count.
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition({-150.f, 0.f});
    return {back->GetGameObject(), fill};
}

}  // namespace

// Hands over the function, not a finished object, so this has to run before Path is first loaded.
void GameWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &GameWindowTemplate::Build); }

void GameWindowTemplate::Build(engine::GameObject& root) {
    auto* window = Windows::WindowTemplates::Dress<GameWindow>(root);
    // The container sizes the window to its root when it opens.
    // Its own canvas, so the HUD can be switched off without closing the window.
    window->canvas = root.AddComponent<engine::ui::Canvas>();

    // Anchored to the top-right corner, so both offsets are negative to bring the button inside
    // the screen.
    window->pauseButton =
        TemplateParts::Button(root, "PauseButton", {1.f, 1.f}, {-110.f, -130.f}, {140.f, 140.f}, kButton, "II", 64);

    // The tank and the cargo, top left; the core's resource flies to the icon at the
    // cargo's end.
    const BarParts fuelBar = Bar(root, "FuelBar", -90.f, kFuel, "FUEL");
    // The view goes on the bar's own object, with the fill and the caption as its children.
    auto* fuel = fuelBar.object->AddComponent<Fuel::View::FuelBarView>();
    fuel->fillImage = fuelBar.fill;
    window->fuelBar = fuel;
    const BarParts cargoBar = Bar(root, "DroneCapacityWidget", -170.f, kCargo, "CARGO");
    auto* cargo = cargoBar.object->AddComponent<DroneCapacity::View::DroneCapacityWidgetView>();
    cargo->fillImage = cargoBar.fill;
    cargo->countText = TemplateParts::Label(*cargoBar.object, "Count", {300.f, 64.f}, 36, "0 / 0");
    engine::ui::RectTransform::Of(cargo->countText->GetGameObject())->SetAnchoredPosition({90.f, 0.f});
    window->droneCapacityWidget = cargo;
    // Uses the cargo bar's y of -170 to stay in line with it. The flying icon takes this object's
    // transform as its destination further down, so it must be built first.
    auto* coreTarget = TemplateParts::Child(root, "CoreResourceTarget", {0.f, 1.f}, {630.f, -170.f}, {72.f, 72.f});
    auto* coreIcon = TemplateParts::Panel(*coreTarget, engine::Color::White());
    coreIcon->SetSprite(engine::SpriteLibrary::Get(CoreResourceSprite));
    coreIcon->SetRaycastTarget(false);

    // The explosion's flash over the whole HUD; off until the core goes, and it never
    // takes a touch.
    auto* flashRect = TemplateParts::Fill(root, "FlashScreenEffect");
    auto* flashImage = TemplateParts::Panel(*flashRect, engine::Color::White());
    flashImage->SetRaycastTarget(false);
    flashImage->SetMaterial(engine::Material::Create(FlashShader));
    // Disables the image, not its object: a white panel over the whole root would otherwise hide
    // the HUD from the start.
    flashImage->SetEnabled(false);
    auto* flash = flashRect->GetGameObject()->AddComponent<ScreenEffects::View::FlashScreenEffect>();
    // Read back from the image, so it must come after SetMaterial; the effect then works on the
    // material that the image reports as its own.
    flash->flashScreenMaterial = flashImage->GetMaterial();
    flash->flashImage = flashImage;
    window->flashScreenEffect = flash;

    // The core's resource flying to the HUD, above the flash.
    auto* moveRect = TemplateParts::Fill(root, "MoveCoreResourceEffect");
    auto* move = moveRect->GetGameObject()->AddComponent<ScreenEffects::View::MoveCoreResourceEffect>();
    auto* iconRect =
        TemplateParts::Child(*moveRect->GetGameObject(), "ResourceIcon", {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    // White with alpha 0: the icon is present and enabled but can't be seen until its alpha is
    // raised.
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color(1.f, 1.f, 1.f, 0.f));
    icon->SetSprite(engine::SpriteLibrary::Get(CoreResourceSprite));
    icon->SetRaycastTarget(false);
    move->resourceIcon = icon;
    move->hudTarget = coreTarget->GetTransform();
    // The icon's full-size parent, passed along with the icon and its target.
    move->containerTransform = moveRect;
    window->moveCoreResourceEffect = move;

    // Added last so that the backdrop lies over everything else, the pause button included, which
    // can't be pressed again while the panel is open.
    auto* pause = TemplateParts::Fill(root, "PauseContainer");
    // The dimmed backdrop takes every touch, so the paused run gets none.
    TemplateParts::Panel(*pause, engine::Color(0.f, 0.f, 0.f, 0.55f));
    auto* panel = TemplateParts::Child(*pause->GetGameObject(), "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 720.f});
    TemplateParts::Panel(*panel, engine::Color::FromBytes(22, 30, 56));
    auto& panelObject = *panel->GetGameObject();
    auto* title = TemplateParts::Label(panelObject, "Title", {700.f, 160.f}, 84, "Pause");
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 220.f});
    // The buttons are 150 high and their positions, 20 and -190, are 210 apart, which leaves 60
    // between them.
    window->backButton = TemplateParts::Button(panelObject, "BackButton", {0.5f, 0.5f}, {0.f, 20.f}, {560.f, 150.f},
                                               kAccent, "Resume", 60);
    window->goToLobbyButton = TemplateParts::Button(panelObject, "GoToLobbyButton", {0.5f, 0.5f}, {0.f, -190.f},
                                                    {560.f, 150.f}, kButton, "Lobby", 60);
    window->pauseContainer = pause->GetGameObject();
    // Deactivating the container also hides the panel and its buttons, and keeps the backdrop from
    // taking touches while the run is not paused.
    pause->GetGameObject()->SetActive(false);
}

}  // namespace Game::Hud::View
