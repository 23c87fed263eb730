/*
 * Assembles the loading scene in code: a camera, a scaled canvas, a safe-area panel, and on that
 * panel the logo, the bar and its marker. Child creates and places the objects under the canvas,
 * and Picture puts a sprite on them. Parents are made before their children, and the LoadingScreen
 * comes last because it is handed the fill image, the marker and the logo.
 */
#include "Loading/View/LoadingSceneView.h"

#include "Loading/LoadingScreen.h"
#include "UI/Components/CanvasAspectSetter.h"
#include "UI/Components/SafeArea.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Loading::View {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// Size is relative to the anchors: with both anchors on one point it is the real size, while
// anchors from 0 to 1 with a zero size fill the parent, as SafeArea does.
RectTransform* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* Picture(RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(engine::SpriteLibrary::Get(sprite));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void LoadingSceneView::Build(engine::Scene&) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(10, 13, 26));

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.f, 1920.f});
    root->AddComponent<UI::Components::CanvasAspectSetter>();

    auto* safe = Child(root, "SafeArea", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    safe->GetGameObject()->AddComponent<UI::Components::SafeArea>()->panel = safe;

    auto* logo = Child(safe->GetGameObject(), "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 240.f}, {420.f, 420.f});
    Picture(logo, "loading_logo");

    // The bar is anchored at its left edge so the marker's formula reads its own x.
    auto* back = Child(safe->GetGameObject(), "BarBack", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 360.f}, {760.f, 56.f});
    Picture(back, "loading_bar_back");
    // The fill is 720 wide and starts at x -360, so it ends at 360; the back is 760 wide and
    // centred, from -380 to 380, which leaves 20 on each side.
    auto* fillRect = Child(safe->GetGameObject(), "Bar", {0.5f, 0.f}, {0.5f, 0.f}, {-360.f, 360.f}, {720.f, 36.f});
    fillRect->SetPivot({0.f, 0.5f});
    fillRect->SetAnchoredPosition({-360.f, 360.f});
    auto* fill = Picture(fillRect, "loading_bar_fill");
    // A filled image reveals part of its sprite, so progress can grow without resizing the rect.
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    // Same x and left pivot as the fill, so the marker's left edge starts at the bar's start.
    auto* marker = Child(safe->GetGameObject(), "Marker", {0.5f, 0.f}, {0.5f, 0.f}, {-360.f, 360.f}, {64.f, 64.f});
    marker->SetPivot({0.f, 0.5f});
    marker->SetAnchoredPosition({-360.f, 360.f});
    Picture(marker, "loading_marker");

    auto* screen = root->AddComponent<LoadingScreen>();
    screen->progress = fill;
    screen->endRect = marker;
    screen->androidLogo = logo->GetGameObject();
}

}  // namespace Loading::View
