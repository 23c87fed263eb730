/*
 * Registers the demo scene and builds its content: the templates, a camera, an event system, a
 * status line on its own canvas and the director that plays the demo. The templates come first
 * because the director looks up the container's template when it starts.
 */
#include "packages/windows/Demo/WindowsDemo.h"

#include "packages/windows/Demo/DemoTemplates.h"
#include "packages/windows/Demo/WindowsDemoDirector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Windows::Demo {

namespace {

void Build(engine::Scene&) {
    // Templates are registered with the scene, so a reset engine (tests) finds them again.
    DemoTemplates::Register();

    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.f);
    camera->SetBackgroundColor(engine::Color::FromBytes(12, 14, 24));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

    // What is being shown, over every window.
    auto* overlay = engine::GameObject::Create("Status Canvas");
    auto* canvas = overlay->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(100);
    auto* scaler = overlay->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // A match of 1 scales by height alone: a screen 2160 high gives 2160 / 1920 = 1.125, whatever
    // its width.
    scaler->SetMatchWidthOrHeight(1.f);
    auto* label = engine::GameObject::Create("Status");
    label->GetTransform()->SetParent(overlay->GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(label);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 0.f});
    // The anchors span the bottom edge, so the width is the parent's less 40 while the height is a
    // plain 140. With a centred pivot at y 90 the line covers 20 to 160.
    rect->SetSizeDelta({-40.f, 140.f});
    rect->SetAnchoredPosition({0.f, 90.f});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetFontSize(44);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::FromBytes(255, 240, 200));
    text->SetRaycastTarget(false);

    auto* director = engine::GameObject::Create("Windows Demo")->AddComponent<WindowsDemoDirector>();
    // Without this text the director's steps would appear in the log only.
    director->SetStatusText(text);
}

}  // namespace

void WindowsDemo::Register() { engine::SceneManager::RegisterScene(SceneName, -1, Build); }

}  // namespace Windows::Demo
