#pragma once

#include "packages/windows/Common/IWindow.h"
#include "packages/windows/Transitions/TransitionContainer.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Windows {
class IWindowService;
}

namespace Windows::Common {

/// The base of every window view: activates on construction, deactivates on
/// deconstruction, destroys its object on disposal.
class BaseWindow : public engine::Component, public IWindow {
public:
    /// Injection when the window is instantiated from its template.
    using ConstructArgs = di::Args<IWindowService&>;
    void Construct(IWindowService& windowService) { _windowService = &windowService; }

    core::Event<>& CloseButtonListener() override { return _closeButtonListener; }
    tasks::Task<void> Construct() override;
    tasks::Task<void> Deconstruct() override;
    /// Closes the top stacked window, without waiting.
    void Close() override;
    void Dispose() override;

    ::engine::Transform* Transform() const override;
    const ::Windows::Transitions::TransitionContainer* Transitions() const override {
        return _transitionContainer.get();
    }
    ::engine::ui::CanvasGroup* CanvasGroup() const override { return _canvasGroup.Get(); }
    ::engine::ui::RectTransform* Rect() const override { return _windowsRect.Get(); }
    ::engine::GameObject* Go() const override { return GetGameObject(); }

    /// Raises CloseButtonListener; meant for the template's close control.
    void CallCloseWindowEvent() { _closeButtonListener.Raise(); }

    /// Template set-up: takes the object's own rectangle and canvas group, centres the pivot.
    void Reset();
    void SetTransitionContainer(std::shared_ptr<const ::Windows::Transitions::TransitionContainer> transitions) {
        _transitionContainer = std::move(transitions);
    }

protected:
    void Awake() override;
    IWindowService* GetWindowService() const { return _windowService; }

private:
    engine::Handle<::engine::ui::RectTransform> _windowsRect;
    engine::Handle<::engine::ui::CanvasGroup> _canvasGroup;
    std::shared_ptr<const ::Windows::Transitions::TransitionContainer> _transitionContainer;
    IWindowService* _windowService = nullptr;
    core::Event<> _closeButtonListener;
};

}  // namespace Windows::Common
