/*
 * Declares the presenter that ties the unlock popup's model and view to the service, the profile
 * and the lobby. The window calls drive it from construction to disposal, and EndPresentation is
 * the single place where the outcome is written and announced.
 */
#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LockButton/Models/LockButtonPresentationWindowModel.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::LockButton::Presenters {

/// Plays one unlock presentation; at its end the feature is recorded as unlocked, the
/// service told, the popup hidden and the lobby given back its selection. That end runs
/// once, however the sequence stops.
class LockButtonPresentationWindowPresenter
    : public Windows::Common::BasePresenter<Models::LockButtonPresentationWindowModel,
                                            View::LockButtonPresentationWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Services::LockButtonPresentationService>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Lobby::Services::LobbyService>>;
    // Inject lists just the last four parameters; the model and window come first and are supplied
    // separately. Throws std::invalid_argument when the service, profile or lobby is null.
    LockButtonPresentationWindowPresenter(std::shared_ptr<Models::LockButtonPresentationWindowModel> model,
                                          View::LockButtonPresentationWindowView* window,
                                          Windows::IWindowService& windowService,
                                          std::shared_ptr<Services::LockButtonPresentationService> service,
                                          std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                          std::shared_ptr<Lobby::Services::LobbyService> lobbyService);

    // Starts the animation and returns without waiting for it to end.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    // Kills the sequence first, then drops the model's infos.
    tasks::Task<void> DeconstructWindow() override;
    // Kills the sequence too, for a presenter disposed with its animation still running.
    void Dispose() override;

    // Called by the view's sequence callback, or directly when there is no view. Repeated calls do
    // nothing.
    void EndPresentation();
    bool IsEnded() const { return _ended; }

private:
    // Held by reference and not owned, so the window service must outlive the presenter.
    Windows::IWindowService& _windows;
    std::shared_ptr<Services::LockButtonPresentationService> _service;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Lobby::Services::LobbyService> _lobbyService;
    // Goes from false to true once and is never reset, so a presenter serves one presentation.
    bool _ended = false;
};

}  // namespace Meta::LockButton::Presenters
