/*
 * Ties the settings popup to the consent, vibration, lobby and command services. ConstructWindow
 * initializes the view and subscribes to its close, consent and privacy clicks; DeconstructWindow
 * undoes both. Closing tells the lobby, starts hiding the popup and runs the hide command, without
 * awaiting either task. The consent and privacy clicks go to the consent manager and do not close
 * the popup themselves.
 */
#include "Meta/Settings/Presenters/SettingsWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Settings/Commands/HideSettingsWindowCommand.h"
#include "packages/consent/UserConsentManager.h"
#include "packages/vibration/IVibrationController.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Settings::Presenters {

SettingsWindowPresenter::SettingsWindowPresenter(
    std::shared_ptr<Models::SettingsWindowModel> model, View::SettingsWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<UCM::UserConsentManager> userConsentManager,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Vibration::IVibrationController> vibrationController,
    std::shared_ptr<Lobby::Services::LobbyService> lobbyService)
    : BasePresenter(std::move(model), window, windowService), _userConsentManager(std::move(userConsentManager)),
      _commandsService(std::move(commandsService)), _vibrationController(std::move(vibrationController)),
      _lobbyService(std::move(lobbyService)) {
    // Tests the base class's Model, because the model parameter has already been moved from.
    if (!Model || !_userConsentManager || !_commandsService || !_vibrationController || !_lobbyService)
        throw std::invalid_argument("SettingsWindowPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> SettingsWindowPresenter::ConstructWindow() {
    View::SettingsWindowView* view = WindowInstance.Get();
    // The window is reached through a handle and may already be destroyed. That is an error while
    // constructing, whereas DeconstructWindow just skips the view.
    if (!view) throw std::runtime_error("The settings popup has been destroyed");
    view->Initialize(*_vibrationController, _userConsentManager->NeedShowCmpButton(), Model->BuildVersion());
    // The handlers capture this presenter, so the subscriptions are kept in a member and cleared
    // on teardown.
    _subscriptions.push_back(view->OnCloseButtonClick().Subscribe([this] { OnClose(); }));
    _subscriptions.push_back(view->OnCMPButtonClick().Subscribe([this] { OnCmp(); }));
    _subscriptions.push_back(view->OnPrivacyButtonClick().Subscribe([this] { OnPrivacy(); }));
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> SettingsWindowPresenter::DeconstructWindow() {
    if (auto* view = WindowInstance.Get()) view->DeInitialize();
    _subscriptions.clear();
    return BasePresenter::DeconstructWindow();
}

void SettingsWindowPresenter::OnClose() {
    // Only the first click counts, so a second one while the popup is still going away does not
    // hide it again.
    if (_closing) return;
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commandsService;
    // Told first, while this presenter is surely alive: the lobby compares it with the
    // window it tracks.
    _lobbyService->ManualClosingWindow(*this);
    // No member is used after this call; the hide command is fetched through the local copy of the
    // service.
    WindowService.HidePopupWindow(*this).Forget();
    if (auto hide = commands->GetAsyncCommand<Commands::HideSettingsWindowCommand>()) hide->AsyncExecute().Forget();
}

void SettingsWindowPresenter::OnCmp() { _userConsentManager->ShowCmpFromSettings().Forget(); }

void SettingsWindowPresenter::OnPrivacy() { _userConsentManager->ShowGdprWindow(true, "").Forget(); }

}  // namespace Meta::Settings::Presenters
