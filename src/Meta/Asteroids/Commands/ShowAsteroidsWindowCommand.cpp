#include "Meta/Asteroids/Commands/ShowAsteroidsWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Asteroids/Models/AsteroidWindowModel.h"
#include "Meta/Asteroids/Presenters/AsteroidWindowPresenter.h"
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "packages/ads/IAdsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Asteroids::Commands {

ShowAsteroidsWindowCommand::ShowAsteroidsWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                                       std::shared_ptr<Services::AsteroidService> asteroids)
    : _windowService(windowService), _asteroids(std::move(asteroids)) {
    if (!windowService || !_asteroids)
        throw std::invalid_argument("ShowAsteroidsWindowCommand needs the window service and the asteroids");
}

tasks::Task<> ShowAsteroidsWindowCommand::AsyncExecute() {
    // A tap that lands as the asteroid is claimed must not open a window over nothing.
    if (!_asteroids->IsAsteroidActive()) return tasks::Task<>::Completed();
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    return windows->Show<View::AsteroidWindowView, Models::AsteroidWindowModel, Presenters::AsteroidWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Asteroids::Commands
