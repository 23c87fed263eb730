/*
 * Opens the missions popup through a weakly held window service, which the constructor requires
 * and each run locks anew.
 */
#include "Meta/Missions/Commands/ShowMissionsPopupCommand.h"

// The popup's model and presenter are built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Missions/Factories/MissionViewsDataFactory.h"
#include "Meta/Missions/Models/MissionsPopupModel.h"
#include "Meta/Missions/Presenters/MissionsPopupPresenter.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "packages/vibration/IVibrationController.h"

#include <stdexcept>

namespace Meta::Missions::Commands {

ShowMissionsPopupCommand::ShowMissionsPopupCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // Tested on the parameter: a null service is refused here, so a failed lock later means that
    // the service has since been destroyed.
    if (!windowService) throw std::invalid_argument("ShowMissionsPopupCommand needs the window service");
}

tasks::Task<> ShowMissionsPopupCommand::AsyncExecute() {
    auto windows = _windowService.lock();
    // With the window service gone there is nothing to open, so the run counts as finished instead
    // of failing.
    if (!windows) return tasks::Task<>::Completed();
    // The task from Show is handed back as it is, so whoever awaits the command awaits that task.
    return windows->Show<View::MissionsPopupView, Models::MissionsPopupModel, Presenters::MissionsPopupPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Missions::Commands
