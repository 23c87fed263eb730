/*
 * Opens the planet popup by building a model from the held collaborators, giving it the planet id
 * and passing it to the window service together with the view and presenter types. The
 * collaborators are copied into each model, so the command stays usable for the next planet.
 */
#include "Meta/LobbyPlanetPopup/Commands/ShowLobbyPlanetPopupCommand.h"

// The popup's presenter and view are built from these.
#include "Analytics/Services/IGameAnalytics.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "packages/ads/IAdsService.h"
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetPopupPresenter.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"

#include <stdexcept>
#include <utility>

namespace Meta::LobbyPlanetPopup::Commands {

ShowLobbyPlanetPopupCommand::ShowLobbyPlanetPopupCommand(
    std::shared_ptr<Windows::IWindowService> windowService,
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> mining,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
    std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> destroyConfig,
    std::shared_ptr<Talents::Services::EngineeringTalentsService> engineering,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::vector<std::shared_ptr<Shuttles::Configs::ShuttlesConfig>> shuttles)
    : _windowService(windowService), _planets(std::move(planets)), _mining(std::move(mining)),
      _profile(std::move(profile)), _items(std::move(items)), _currencies(std::move(currencies)),
      _destroyConfig(std::move(destroyConfig)), _engineering(std::move(engineering)), _resources(std::move(resources)),
      _shuttles(shuttles.empty() ? nullptr : std::move(shuttles.front())) {
    // The parameter is tested, not the weak member; this works because the initializer list copies
    // windowService instead of moving it. The other collaborators are not checked here but by the
    // model's constructor, when a popup is requested.
    if (!windowService) throw std::invalid_argument("ShowLobbyPlanetPopupCommand needs the window service");
}

tasks::Task<> ShowLobbyPlanetPopupCommand::AsyncExecute() { return tasks::Task<>::Completed(); }

// The shuttles passed on are the first config of the injected list, or null if that list was
// empty.
tasks::Task<> ShowLobbyPlanetPopupCommand::AsyncExecute(const std::string& planetId) {
    auto windows = _windowService.lock();
    // Once the window service is gone there is nowhere to show a popup, so the call ends as a
    // completed task, not as an error.
    if (!windows) return tasks::Task<>::Completed();
    auto model = std::make_shared<Models::LobbyPlanetPopupModel>(_planets, _mining, _profile, _items, _currencies,
                                                                 _destroyConfig, _engineering, _resources, _shuttles);
    // Set before Show, because the model looks up its config, costs, icon and items by PlanetId,
    // and the view and presenter work from this model.
    model->PlanetId = planetId;
    return windows
        ->Show<View::LobbyPlanetPopupView, Models::LobbyPlanetPopupModel, Presenters::LobbyPlanetPopupPresenter>(
            std::move(model), Windows::WindowMode::Popup);
}

}  // namespace Meta::LobbyPlanetPopup::Commands
