/*
 * Builds the tutorial HUD pieces in code and registers each builder under a resource path, so they
 * load like prefabs. A builder is handed an empty root, adds components and children to it, and
 * stores the parts that later code needs in the handles of the view component. Render mode, camera
 * and sorting of the two screen canvases are left open here; SetupCanvas on the finished view sets
 * them once a camera is known.
 */
#include "Meta/Tutorials/Hud/View/TutorialHudTemplates.h"

#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"
#include "Meta/Tutorials/Hud/View/TutorialShade.h"
#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Tutorials::Hud::View {

namespace {

using UI::Templates::TemplateParts;

constexpr const char* HandSprite = "tutorials/hand";

// A screen canvas scaled like the windows' one, so the shade and what sits above it line
// up with the windows.
engine::ui::Canvas* ScreenCanvas(engine::GameObject& root) {
    // Shared by the shade and the canvas above it: with equal scaling, an element moved from one
    // to the other keeps its size.
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.f, 1920.f});
    scaler->SetMatchWidthOrHeight(1.f);
    return canvas;
}

}  // namespace

void TutorialHudTemplates::Register() {
    // Passes the builder's address, not a built object, so registering creates nothing in the
    // scene.
    engine::Resources::RegisterPrefab(ShadePath, &BuildShade);
    engine::Resources::RegisterPrefab(ShadeIgnorePath, &BuildShadeIgnore);
    engine::Resources::RegisterPrefab(ClickAnimationPath, &BuildClickAnimation);
    engine::Resources::RegisterPrefab(InGameTextPath, &BuildInGameText);
    engine::Resources::RegisterPrefab(RaycastHolePath, &BuildRaycastHole);
}

void TutorialHudTemplates::BuildShade(engine::GameObject& root) {
    auto* shade = root.AddComponent<TutorialShade>();
    shade->canvas = ScreenCanvas(root);
    // The shade image is a child that fills the root, so it can be switched off while the canvas
    // stays on. Black at alpha 0.72 lets 28% of the picture behind it through.
    auto* image = TemplateParts::Fill(root, "Fade")->GetGameObject()->AddComponent<engine::ui::HoleShade>();
    image->SetColor({0.f, 0.f, 0.f, 0.72f});
    shade->fade = image;
}

void TutorialHudTemplates::BuildShadeIgnore(engine::GameObject& root) {
    auto* ignore = root.AddComponent<TutorialShadeIgnore>();
    // No image is added, so this canvas covers nothing by itself and shows only what is attached
    // to it.
    ignore->canvas = ScreenCanvas(root);
}

void TutorialHudTemplates::BuildClickAnimation(engine::GameObject& root) {
    // A root of zero size is a single point, which the pointer hangs from.
    engine::ui::RectTransform::Of(&root)->SetSizeDelta({0.f, 0.f});
    auto* hand = root.AddComponent<TutorialClickAnimation>();
    // The fingertip is on the anchor and the hand hangs below it, so rocking about z taps.
    auto* rect = TemplateParts::Child(root, "Pointer", {0.5f, 0.5f}, {0.f, 0.f}, {128.f, 160.f});
    // With the pivot at the top centre, the 128 x 160 picture spans x from -64 to 64 and y from 0
    // down to -160 around the anchor.
    rect->SetPivot({0.5f, 1.f});
    auto* pointer = TemplateParts::Panel(*rect, engine::Color::White());
    pointer->SetSprite(engine::SpriteLibrary::Get(HandSprite));
    // The hand is drawn over the element to be tapped, so it must not take the touch itself.
    pointer->SetRaycastTarget(false);
    hand->Pointer = pointer;
}

void TutorialHudTemplates::BuildInGameText(engine::GameObject& root) {
    // A world canvas of 8 x 2 units at 100 pixels a unit.
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    auto* rect = engine::ui::RectTransform::Of(&root);
    rect->SetSizeDelta({800.f, 200.f});
    // The scale turns pixels into world units: 800 * 0.01 = 8 wide and 200 * 0.01 = 2 high. Change
    // it together with the size above.
    root.GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* text = TemplateParts::Label(root, "Message", {800.f, 200.f}, 64, "Fly to the planet!");
    auto* hint = root.AddComponent<TutorialInGameText>();
    hint->Message = text;
}

void TutorialHudTemplates::BuildRaycastHole(engine::GameObject& root) {
    // Only a rectangle with a starting size; it has no graphic and so draws nothing.
    engine::ui::RectTransform::Of(&root)->SetSizeDelta({100.f, 100.f});
}

}  // namespace Meta::Tutorials::Hud::View
