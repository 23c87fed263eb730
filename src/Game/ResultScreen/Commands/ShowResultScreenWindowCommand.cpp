/*
 * Opens the result screen popup through a window service that is held only weakly. The constructor
 * insists on a real service, while each execution looks it up again and finishes quietly if it is
 * gone.
 */
#include "Game/ResultScreen/Commands/ShowResultScreenWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/FlyCoins/Services/FlyResourceService.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "Game/ResultScreen/Factories/ResultScreenResourceViewFactory.h"
#include "Game/ResultScreen/Factories/ResultScreenRewardViewFactory.h"
#include "Game/ResultScreen/Models/ResultScreenWindowModel.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "packages/ads/IAdsService.h"
#include "Game/ResultScreen/Presenters/ResultScreenWindowPresenter.h"
#include "Game/ResultScreen/View/ResultScreenWindowView.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>

namespace Game::ResultScreen::Commands {

ShowResultScreenWindowCommand::ShowResultScreenWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // A null accepted here would later look the same as an expired service, and the command would
    // silently show nothing.
    if (!windowService) throw std::invalid_argument("ShowResultScreenWindowCommand needs the window service");
}

tasks::Task<> ShowResultScreenWindowCommand::AsyncExecute() {
    // The locked pointer keeps the service alive during the Show call and is released on return,
    // so the command never extends its life beyond that.
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    return windows
        ->Show<View::ResultScreenWindowView, Models::ResultScreenWindowModel, Presenters::ResultScreenWindowPresenter>(
            Windows::WindowMode::Popup);
}

}  // namespace Game::ResultScreen::Commands
