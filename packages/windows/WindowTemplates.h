#pragma once

#include "packages/windows/Transitions/TransitionContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>

namespace Windows {

/// Builders for window templates and for the container's template, registered under
/// resource paths with engine::Resources::RegisterPrefab.
class WindowTemplates {
public:
    static constexpr const char* ContainerPath = "windows/windows_container";

    /// Dresses a template root as a window of view T: stored inactive (its construction
    /// activates it), a centred rectangle, a canvas group, the view reset, and its own
    /// transitions when given (else the container's defaults apply).
    template <class T>
    static T* Dress(engine::GameObject& root,
                    std::shared_ptr<const Transitions::TransitionContainer> transitions = {}) {
        root.SetActive(false);
        engine::ui::RectTransform::Of(&root);
        if (!root.GetComponent<engine::ui::CanvasGroup>()) root.AddComponent<engine::ui::CanvasGroup>();
        T* view = root.AddComponent<T>();
        view->Reset();
        if (transitions) view->SetTransitionContainer(std::move(transitions));
        return view;
    }

    /// The container's template: a canvas scaled against 1080 x 1920 (height deciding), a
    /// windows root that fills it, and `defaults` for windows without transitions.
    static void RegisterContainer(std::shared_ptr<const Transitions::TransitionContainer> defaults,
                                  std::string path = ContainerPath);
};

}  // namespace Windows
