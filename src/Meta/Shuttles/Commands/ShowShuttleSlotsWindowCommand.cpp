/*
 * Opens the shuttle slots popup, either in general or for one planet. Both AsyncExecute overloads
 * lead to Show, which builds a new model from the dependencies held by the command and passes it
 * to the window service together with the view and presenter types. The returned task is the
 * service's own, so the caller waits on whatever Show of the service reports.
 */
#include "Meta/Shuttles/Commands/ShowShuttleSlotsWindowCommand.h"

// The window's model and presenter are built from these.
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Models/ShuttleSlotsWindowModel.h"
#include "Meta/Shuttles/Presenters/ShuttleSlotsWindowPresenter.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Commands {

ShowShuttleSlotsWindowCommand::ShowShuttleSlotsWindowCommand(
    std::shared_ptr<Windows::IWindowService> windowService,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Configs::ShuttlesConfig> config, std::shared_ptr<Providers::ShuttlesProvider> shuttles,
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
    std::shared_ptr<Providers::ShuttleSlotsProvider> slots,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency)
    : _windowService(windowService), _profile(std::move(profile)), _config(std::move(config)),
      _shuttles(std::move(shuttles)), _planets(std::move(planets)), _slots(std::move(slots)),
      _currency(std::move(currency)) {
    // Only the window service is checked; the other dependencies go into the model as they are.
    // The parameter is not moved from above, so it can still be tested here.
    if (!windowService) throw std::invalid_argument("ShowShuttleSlotsWindowCommand needs the window service");
}

tasks::Task<> ShowShuttleSlotsWindowCommand::AsyncExecute() { return Show(std::nullopt); }

// The id is copied into the optional, so the caller's string need not outlive the call.
tasks::Task<> ShowShuttleSlotsWindowCommand::AsyncExecute(const std::string& planetId) { return Show(planetId); }

tasks::Task<> ShowShuttleSlotsWindowCommand::Show(std::optional<std::string> planetId) {
    auto windows = _windowService.lock();
    // The command does not keep the service alive. If it is already gone, the command finishes at
    // once without a window or an error.
    if (!windows) return tasks::Task<>::Completed();
    auto model =
        std::make_shared<Models::ShuttleSlotsWindowModel>(_profile, _config, _shuttles, _planets, _slots, _currency);
    // The flag tells the two overloads apart: false with no id for the plain call, true with the
    // id for a given planet.
    model->IsShuttleSlotsWindowOpenedOnConcretePlanet = planetId.has_value();
    model->ShuttleSlotsWindowPlanetIdToOpen = std::move(planetId);
    return windows
        ->Show<View::ShuttleSlotsWindowView, Models::ShuttleSlotsWindowModel, Presenters::ShuttleSlotsWindowPresenter>(
            std::move(model), Windows::WindowMode::Popup);
}

}  // namespace Meta::Shuttles::Commands
