/*
 * Sets up the objects a demo window needs and places the window among them. CreateCanvas comes
 * first, since OpenWindow needs its canvas; OpenWindow then registers the template if required,
 * instantiates it and passes it to Stretch.
 */
#include "Infrastructure/Demo/DemoStage.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Infrastructure::Demo {

engine::GameObject* DemoStage::CreateCanvas() {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(14, 18, 34));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    canvasGo->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    return canvasGo;
}

void DemoStage::RegisterTemplate(const char* path, void (*registerTemplate)()) {
    // The lookup keeps a second call for the same path from registering the template again.
    if (registerTemplate && !engine::Resources::FindPrefab(path)) registerTemplate();
}

engine::GameObject* DemoStage::OpenWindow(engine::GameObject& canvas, const char* path, void (*registerTemplate)()) {
    RegisterTemplate(path, registerTemplate);
    auto* window = engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(path));
    Stretch(*window, canvas);
    return window;
}

void DemoStage::Stretch(engine::GameObject& window, engine::GameObject& canvas) {
    // The parent is set before the anchors, which are fractions of the parent's rectangle.
    window.GetTransform()->SetParent(canvas.GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(&window);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on opposite corners, size delta is the difference from the canvas size, so
    // zero makes them equal.
    rect->SetSizeDelta({0, 0});
}

}  // namespace Infrastructure::Demo
