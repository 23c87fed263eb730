/*
 * Gathers the collaborators of the popup's model and holds them until a planet id arrives. The
 * command keeps no planet or popup state of its own, so it can run again for another planet. The
 * window service is held weakly and the rest is shared with each model. The overload without
 * arguments is there to satisfy IAsyncCommand.
 */
#pragma once

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/LobbyPlanetPopup/Models/LobbyPlanetPopupModel.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::LobbyPlanetPopup::Commands {

/// Shows the planet popup for one planet over the lobby.
class ShowLobbyPlanetPopupCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject =
        di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                 std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig>,
                 std::shared_ptr<Talents::Services::EngineeringTalentsService>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 di::All<Shuttles::Configs::ShuttlesConfig>>;
    // The parameters follow the order of Inject; change both together. Throws
    // std::invalid_argument without a window service. A null among the other required
    // collaborators surfaces later, as the same exception from AsyncExecute(planetId).
    ShowLobbyPlanetPopupCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                                std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> mining,
                                std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                                std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
                                std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> destroyConfig,
                                std::shared_ptr<Talents::Services::EngineeringTalentsService> engineering,
                                std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                                std::vector<std::shared_ptr<Shuttles::Configs::ShuttlesConfig>> shuttles = {});

    /// Does nothing: the popup needs a planet.
    tasks::Task<> AsyncExecute() override;
    /// Completes when the popup is shown.
    tasks::Task<> AsyncExecute(const std::string& planetId);

private:
    // Weak, so the command does not keep the service alive; it is locked for the length of each
    // call.
    std::weak_ptr<Windows::IWindowService> _windowService;
    // Source of names, sprites, opening and replay costs, and the order used for previous and
    // next.
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
    // Which items a planet yields and in what shares; also the base of the destruction reward.
    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> _mining;
    // The player's side: locked, opened and completed planets, mining levels and shuttle slots.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    // Turns item ids into names and icons.
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    // Pays the coin and hard currency costs.
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencies;
    // Destruction costs, core resources, the reward multiplier and the header texts.
    std::shared_ptr<PlanetDestruction::Configs::PlanetDestroyConfig> _destroyConfig;
    // May be null: the model then reports the destroy button as not visible.
    std::shared_ptr<Talents::Services::EngineeringTalentsService> _engineering;
    // Receives the items of a destruction reward.
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    // Optional: without the shuttles the popup's preview stays empty.
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> _shuttles;
};

}  // namespace Meta::LobbyPlanetPopup::Commands
