/*
 * Registers the builder that assembles the container's object: canvas and scaler first, then the
 * container component, then a child rectangle that will be the parent of the windows. The builder
 * holds a share of the default transitions, so they outlive this call.
 */
#include "packages/windows/WindowTemplates.h"

#include "packages/windows/WindowsContainer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Windows {

void WindowTemplates::RegisterContainer(std::shared_ptr<const Transitions::TransitionContainer> defaults,
                                        std::string path) {
    engine::Resources::RegisterPrefab(std::move(path), [defaults](engine::GameObject& root) {
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<engine::ui::CanvasScaler>();
        auto* container = root.AddComponent<WindowsContainer>();
        // Reset looks the canvas and scaler up on this object, so both must have been added before
        // it runs.
        container->Reset();

        engine::GameObject* windowsRoot = engine::GameObject::Create("WindowsRoot");
        windowsRoot->GetTransform()->SetParent(root.GetTransform(), false);
        auto* rect = engine::ui::RectTransform::Of(windowsRoot);
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        // With the anchors on opposite corners, a zero size delta keeps the child exactly as large
        // as its parent.
        rect->SetSizeDelta({0.f, 0.f});
        rect->SetAnchoredPosition({0.f, 0.f});
        container->SetWindowsRoot(rect);
        container->SetDefaultTransitions(defaults);
    });
}

}  // namespace Windows
