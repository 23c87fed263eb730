/*
 * Opens the unlock popup and lets callers await its end. ShowPresentation queues a completion
 * source, and LockButtonPresentationFinished, called by the presenter, completes the queued ones.
 */
#include "Meta/LockButton/Services/LockButtonPresentationService.h"

#include "Meta/LockButton/Models/LockButtonPresentationWindowModel.h"
#include "Meta/LockButton/Presenters/LockButtonPresentationWindowPresenter.h"
#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"

#include <stdexcept>
#include <utility>

namespace Meta::LockButton::Services {

LockButtonPresentationService::LockButtonPresentationService(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(std::move(windowService)) {
    if (!_windowService) throw std::invalid_argument("LockButtonPresentationService needs the window service");
}

tasks::Task<void> LockButtonPresentationService::ShowPresentation(FeatureType type) {
    tasks::CompletionSource<> source;
    // Queued and typed before Show, because the model reads the current feature when built and a
    // presentation without a view ends at once.
    _waiting.push_back(source);
    _currentFeatureType = type;
    _windowService
        ->Show<View::LockButtonPresentationWindowView, Models::LockButtonPresentationWindowModel,
               Presenters::LockButtonPresentationWindowPresenter>(Windows::WindowMode::Popup)
        .Forget();
    return source.Task();
}

void LockButtonPresentationService::LockButtonPresentationFinished() {
    // Emptying the list first lets a resumed caller start another presentation without altering
    // the list being walked.
    auto waiting = std::exchange(_waiting, {});
    for (auto& source : waiting) source.TrySetResult();
    _onFinished.Raise();
}

}  // namespace Meta::LockButton::Services
