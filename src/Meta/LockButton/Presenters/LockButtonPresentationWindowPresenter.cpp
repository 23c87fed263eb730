/*
 * Runs an unlock popup from filling its view to ending the presentation. ConstructWindow builds
 * the model's infos, fills the view and starts the animation, whose callback is EndPresentation.
 * Teardown kills the sequence, and the _ended flag lets the various routes to the end meet without
 * repeating it.
 */
#include "Meta/LockButton/Presenters/LockButtonPresentationWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::LockButton::Presenters {

LockButtonPresentationWindowPresenter::LockButtonPresentationWindowPresenter(
    std::shared_ptr<Models::LockButtonPresentationWindowModel> model, View::LockButtonPresentationWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Services::LockButtonPresentationService> service,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Lobby::Services::LobbyService> lobbyService)
    : BasePresenter(std::move(model), window, windowService), _windows(windowService), _service(std::move(service)),
      _profile(std::move(profile)), _lobbyService(std::move(lobbyService)) {
    if (!_service || !_profile || !_lobbyService)
        throw std::invalid_argument("LockButtonPresentationWindowPresenter needs the service, profile and lobby");
}

tasks::Task<Windows::Common::IPresenter*> LockButtonPresentationWindowPresenter::ConstructWindow() {
    // Has to come before the getters below, which find no icon or description until the infos are
    // built.
    Model->BuildInfos();
    if (auto* view = WindowInstance.Get()) {
        view->SetIcon(Model->GetIcon());
        view->SetDescription(Model->GetDescription());
        view->SetTitle(Model->FeatureName());
        // The callback captures this, so the sequence must not outlive the presenter;
        // DeconstructWindow and Dispose both kill it.
        view->PlayAnimationSequence(Model->GetTargetTransform(), [this] { EndPresentation(); });
    } else {
        // Nothing to play: the unlock still happens and the caller is not left waiting.
        EndPresentation();
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> LockButtonPresentationWindowPresenter::DeconstructWindow() {
    // A popup taken down early still ends its presentation (once).
    if (auto* view = WindowInstance.Get()) view->KillSequence();
    Model->ClearInfos();
    return BasePresenter::DeconstructWindow();
}

void LockButtonPresentationWindowPresenter::Dispose() {
    // Comes before the base class disposes, while the presenter is still whole for the callback.
    if (auto* view = WindowInstance.Get()) view->KillSequence();
    BasePresenter::Dispose();
}

void LockButtonPresentationWindowPresenter::EndPresentation() {
    if (_ended) return;
    // Set before the calls below, so that a teardown they trigger returns at the check above.
    _ended = true;
    // Recorded before the service completes its waiters, so code that resumes there already finds
    // the feature unlocked.
    _profile->SetUnlockButtonFeature(Model->GetFeatureType());
    _service->LockButtonPresentationFinished();
    // The hide is started without waiting for it to finish.
    _windows.HidePopupWindow(*this).Forget();
    _lobbyService->ManualClosingWindow();
}

}  // namespace Meta::LockButton::Presenters
