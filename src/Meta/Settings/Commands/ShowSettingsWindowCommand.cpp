/*
 * Opens the settings popup by naming its view, model and presenter types to the window service,
 * and returns the task it gets back. The service is held weakly, so this command does not keep it
 * alive.
 */
#include "Meta/Settings/Commands/ShowSettingsWindowCommand.h"

// The popup's model and presenter are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Settings/Models/SettingsWindowModel.h"
#include "Meta/Settings/Presenters/SettingsWindowPresenter.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "packages/consent/UserConsentManager.h"
#include "packages/vibration/IVibrationController.h"

#include <stdexcept>

namespace Meta::Settings::Commands {

ShowSettingsWindowCommand::ShowSettingsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // A null service is refused here, so a failed lock in AsyncExecute can only mean that the
    // service has since gone.
    if (!windowService) throw std::invalid_argument("ShowSettingsWindowCommand needs the window service");
}

tasks::Task<> ShowSettingsWindowCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::SettingsWindowView, Models::SettingsWindowModel, Presenters::SettingsWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Settings::Commands
