/*
 * Builds the overlay template in code: a canvas root with a full-screen shade, an iris rectangle
 * that cuts a hole in it, and a ship image. The transition view receives the iris, the ship and
 * the canvas group to work on; the controller receives the view and the canvas.
 */
#include "Infrastructure/SceneTransition/SceneTransitionPanel.h"

#include "Infrastructure/SceneTransition/SceneTransitionController.h"
#include "Infrastructure/SceneTransition/ShipScreenTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HoleShade.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Infrastructure::SceneTransition {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// The size is added to the span between the anchors. In a parent 1000 wide, anchors 0 to 1 with
// size 0 give 1000, while both anchors at 0.5 with size 120 give a centred 120.
RectTransform* Child(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    auto* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.f, 0.f});
    return rect;
}

}  // namespace

void SceneTransitionPanel::Build(GameObject& root) {
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    // Halfway between matching width and matching height, so both weigh equally in the scale.
    root.AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    auto* group = root.AddComponent<CanvasGroup>();

    auto* shade = Child(root, "Shade", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f})->GetGameObject()->AddComponent<HoleShade>();
    shade->SetColor(engine::Color::FromBytes(8, 10, 22));
    shade->SetSmoothness(0.2f);
    // The iris is the shade's hole: wide open it shows the scene, shrunk to nothing it covers it.
    auto* irisRect = Child(root, "Iris", {0.5f, 0.5f}, {0.5f, 0.5f}, {120.f, 120.f});
    auto* iris = irisRect->GetGameObject()->AddComponent<Image>();
    // Zero alpha: the image itself stays invisible and only its rectangle matters, as the shape of
    // the hole.
    iris->SetColor({1.f, 1.f, 1.f, 0.f});
    iris->SetRaycastTarget(false);
    shade->AddHole(irisRect);

    auto* shipRect = Child(root, "Ship", {0.5f, 0.5f}, {0.5f, 0.5f}, {160.f, 160.f});
    auto* ship = shipRect->GetGameObject()->AddComponent<Image>();
    ship->SetSprite(engine::SpriteLibrary::Get("ship"));
    ship->SetRaycastTarget(false);

    auto* view = root.AddComponent<ShipScreenTransition>();
    view->image = iris;
    view->loadingTransform = shipRect;
    view->canvasGroup = group;
    auto* controller = root.AddComponent<SceneTransitionController>();
    // The controller skips whatever handle is empty, so leaving out this assignment would change
    // scenes uncovered instead of failing.
    controller->screenTransition = view;
    controller->canvas = canvas;
}

}  // namespace Infrastructure::SceneTransition
