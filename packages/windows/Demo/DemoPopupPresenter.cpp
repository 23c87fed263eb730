/*
 * Puts the model's title and optional transitions into the popup before the base construction
 * runs, and holds the close button's subscription until deconstruction.
 */
#include "packages/windows/Demo/DemoPopupPresenter.h"

#include "packages/windows/IWindowService.h"

namespace Windows::Demo {

tasks::Task<Common::IPresenter*> DemoPopupPresenter::ConstructWindow() {
    if (auto* view = WindowInstance.Get()) {
        view->SetTitle(Model->title);
        if (Model->transitions) view->SetTransitionContainer(Model->transitions);
        _close = view->CloseButtonListener().Subscribe([this] { WindowService.HidePopupWindow(*this).Forget(); });
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> DemoPopupPresenter::DeconstructWindow() {
    // Dropped before the base teardown, so a press while closing asks for no second hide.
    _close.Reset();
    return BasePresenter::DeconstructWindow();
}

}  // namespace Windows::Demo
