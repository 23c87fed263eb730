/*
 * Builds the demo's window and popup in code and registers the builders under the paths that
 * DemoPathProvider returns. Each builder dresses the root with its view, adds the graphics beneath
 * it and hands the title label to the view, which the presenters later write through. Child is the
 * base of the other helpers: Fill stretches its result and Label adds text to it.
 */
#include "packages/windows/Demo/DemoTemplates.h"

#include "packages/windows/Demo/DemoPathProvider.h"
#include "packages/windows/Demo/DemoPopupView.h"
#include "packages/windows/Demo/DemoWindowView.h"
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Windows::Demo {

namespace {

constexpr const char* kTransitions = "windows/transitions";

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    auto* rect = engine::ui::RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

/// A child that stretches over its parent.
engine::GameObject* Fill(engine::GameObject& parent, const char* name) {
    // With the anchors on opposite corners, a zero size delta means exactly the parent's size.
    auto* go = Child(parent, name, {0.f, 0.f}, {0.f, 0.f});
    auto* rect = engine::ui::RectTransform::Of(go);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    return go;
}

engine::ui::Text* Label(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                        int fontSize, const char* text) {
    auto* label = Child(parent, name, position, size)->AddComponent<engine::ui::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::FromBytes(245, 240, 225));
    label->SetText(text);
    // Text takes no pointer hits, so a press on the close button's caption lands on the button's
    // image beneath it.
    label->SetRaycastTarget(false);
    return label;
}

void BuildWindow(engine::GameObject& root) {
    auto* view = WindowTemplates::Dress<DemoWindowView>(
        root, Transitions::TransitionContainerReader::Load(kTransitions, "demo_window"));
    Fill(root, "Background")->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(28, 44, 78));
    Child(root, "Band", {0.f, 700.f}, {1080.f, 260.f})
        ->AddComponent<engine::ui::Image>()
        ->SetColor(engine::Color::FromBytes(60, 92, 150));
    // "Window" stays only until the presenter calls SetTitle, which does nothing on a view that
    // was given no label.
    view->SetTitleText(Label(root, "Title", {0.f, 700.f}, {1000.f, 200.f}, 96, "Window"));
}

void BuildPopup(engine::GameObject& root) {
    // No transitions are passed here: DemoPopupPresenter sets those of the model, so one template
    // can show a different set at every opening.
    auto* view = WindowTemplates::Dress<DemoPopupView>(root);
    Fill(root, "Backdrop")->AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.f, 0.f, 0.f, 0.45f));
    auto* panel = Child(root, "Panel", {0.f, 0.f}, {860.f, 640.f});
    panel->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(236, 170, 60));
    view->SetTitleText(Label(*panel, "Title", {0.f, 120.f}, {800.f, 260.f}, 64, "Popup"));
    // With centred anchors and pivots, the button spans y -275 to -145 and the title -10 to 250,
    // both inside the panel's -320 to 320.
    auto* close = Child(*panel, "Close", {0.f, -210.f}, {420.f, 130.f});
    close->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(120, 60, 30));
    // The button only tells the view; the presenter listens there and asks the service for the
    // hide.
    close->AddComponent<engine::ui::Button>()->OnClick().AddPersistentListener(
        [view] { view->CallCloseWindowEvent(); });
    Label(*close, "Label", {0.f, 0.f}, {400.f, 120.f}, 52, "Close");
}

}  // namespace

void DemoTemplates::Register() {
    WindowTemplates::RegisterContainer(Transitions::TransitionContainerReader::Load(kTransitions, "default"));
    engine::Resources::RegisterPrefab(DemoPathProvider::WindowPath, BuildWindow);
    engine::Resources::RegisterPrefab(DemoPathProvider::PopupPath, BuildPopup);
}

}  // namespace Windows::Demo
