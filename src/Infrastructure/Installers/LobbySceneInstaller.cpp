#include "Infrastructure/Installers/LobbySceneInstaller.h"

#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "Game/FlyCoins/Installers/FlyCoinsInstaller.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/MetaSceneBootstrap.h"
#include "Meta/Asteroids/Installers/AsteroidsInstaller.h"
#include "Meta/Chests/Installers/ChestsInstaller.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapTemplate.h"
#include "Meta/Dialogues/Installers/DialogueInstaller.h"
#include "Meta/ResourceAddingNotifications/Installers/ResourceAddingNotificationViewInstaller.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LobbyPlanetPopup/Installers/LobbyPlanetPopupInstaller.h"
#include "Meta/PlanetDestruction/Installers/PlanetDestroyInstaller.h"
#include "Meta/Inventory/Installers/InventoryInstaller.h"
#include "Meta/Lobby/Services/CraftBadgeProvider.h"
#include "Meta/LockButton/Installers/LockButtonInstaller.h"
#include "Meta/GlobalMap/Installers/GlobalMapInstaller.h"
#include "Meta/MetaInput/Configs/MetaInputServiceConfigReader.h"
#include "Meta/MetaInput/Installers/MetaInputInstaller.h"
#include "Meta/MotherShip/Installers/MotherShipInstaller.h"
#include "Meta/IdleResourceMining/Installers/IdleResourceMiningGlobalMapInstaller.h"
#include "Meta/IdleResourceMining/Installers/IdleResourceMiningInstaller.h"
#include "Meta/Shuttles/Installers/GlobalMapShuttlesInstaller.h"
#include "Meta/Shuttles/Installers/ShuttlesInstaller.h"
#include "Meta/Shuttles/Services/ShuttlesFeatureWindowRegistration.h"
#include "Meta/Modules/Installers/ModuleViewsInstaller.h"
#include "Meta/Modules/Installers/ModulesInstaller.h"
#include "Meta/Modules/Services/ModulesFeatureWindowRegistration.h"
#include "Meta/Offers/Installers/OfferInstaller.h"
#include "Meta/Settings/Services/SettingsLobbyRegistration.h"
#include "Meta/Shop/Installers/PackGrantInstaller.h"
#include "Meta/Shop/Installers/ShopInstaller.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/RecipeExecution/Installers/RecipeExecutionInstaller.h"
#include "Meta/Talents/Installers/SkipTalentsInstaller.h"
#include "Meta/RewardsClaim/Installers/RewardClaimInstaller.h"
#include "Meta/Talents/Installers/TalentsInstaller.h"
#include "Meta/Talents/Services/TalentsLobbyRegistration.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/MissionsLobbyRegistration.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Trophies/Installers/TrophyLobbyInstaller.h"
#include "Meta/Tutorials/Installers/TutorialLobbyInstaller.h"
#include "Meta/Quests/Services/LobbyQuestRewardReceiver.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "packages/windows/IWindowService.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "platform/di/Container.h"

namespace Infrastructure::Installers {

// In this order. A commented line is a binding whose class is not written yet; it
// becomes code at its place when the class lands.
void LobbySceneInstaller::InstallBindings(di::Container& container) {
    container.Install<Commands::CommandsInstaller>();
    container.BindInterfacesTo<MetaSceneBootstrap>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Player::Providers::PlayerParametersProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Camera::Providers::CamerasProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Resources::Providers::PlayerResourcesProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Game::Fuel::Providers::FuelConsumeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<UserProfile::InitializePlayerDataController>().NonLazy();
    // After the seeding, which asks it about start talents, and the resources it watches.
    container.Install<Meta::Talents::Installers::TalentsInstaller>();
    // After the talents, whose core levels the drone parameters read.
    container.Install<Meta::Modules::Installers::ModulesInstaller>();
    container.Install<Meta::Modules::Installers::ModuleViewsInstaller>();
    container.Install<Meta::RewardsClaim::Installers::RewardClaimInstaller>();
    // Crafting and melting run in the lobby, window open or not; they use the talents.
    container.Install<Meta::RecipeExecution::Installers::RecipeExecutionInstaller>();
    // Prices talent skips from the recipes, the modules and the blocks above and below.
    container.Install<Meta::Talents::Installers::SkipTalentsInstaller>();
    container.BindInterfacesAndSelfTo<Meta::Lobby::Services::LobbyActionTransmitter>();
    container.BindInterfacesAndSelfTo<Game::Blocks::Providers::BlocksConfigsProvider>();
    container.BindInterfacesAndSelfTo<Meta::Lobby::Services::LobbyService>();
    container.BindInterfacesTo<Meta::Modules::Services::ModulesFeatureWindowRegistration>().NonLazy();
    // The craft button opens the inventory, which leads to the crafting window.
    container.Install<Meta::Inventory::Installers::InventoryInstaller>();
    container.BindInterfacesTo<Meta::Talents::Services::TalentsLobbyRegistration>().NonLazy();
    // The missions button opens the missions popup and carries its badge.
    container.BindInterfacesTo<Meta::Missions::Services::MissionsLobbyRegistration>().NonLazy();
    container.BindInterfacesAndSelfTo<Meta::Lobby::Services::CraftBadgeProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Meta::Planets::Providers::PlayerPlanetsProvider>();
    container.Install<Meta::LockButton::Installers::LockButtonInstaller>();
    // The map behind the lobby window: its pointer, the mothership, the planets and cameras.
    container.Install<Meta::MetaInput::Installers::MetaInputInstaller>(
        std::make_shared<Meta::MetaInput::Configs::MetaInputServiceConfig>(
            Meta::MetaInput::Configs::MetaInputServiceConfigReader::Load()),
        Meta::MetaInput::Installers::MetaInputInstaller::IsTouchScreenPlatform());
    container.Install<Meta::MotherShip::Installers::MotherShipInstaller>(
        std::make_shared<Meta::MotherShip::Configs::MotherShipServiceConfig>());
    auto globalMap = Meta::GlobalMap::Installers::GlobalMapInstaller::FromAssets();
    globalMap.globalMapGeneratorConfig->asteroidGlobalMapController =
        Meta::Asteroids::View::AsteroidGlobalMapTemplate::Path;
    container.Install(globalMap);
    // The lobby's wallet counters are where flying coins land.
    container.Install<Game::FlyCoins::Installers::FlyCoinsInstaller>(
        container.Resolve<Game::FlyCoins::Configs::FlyResourceConfig>());
    // After the talents, whose planet levels open slots; mining reads the shuttles' stars.
    container.Install<Meta::Shuttles::Installers::ShuttlesInstaller>();
    container.Install<Meta::IdleResourceMining::Installers::IdleResourceMiningInstaller>();
    // The shuttles' markers fly over the map; the hangar is the shuttles feature's window.
    container.Install<Meta::Shuttles::Installers::GlobalMapShuttlesInstaller>();
    container.BindInterfacesTo<Meta::Shuttles::Services::ShuttlesFeatureWindowRegistration>().NonLazy();
    // The mining notifications rise over the map's planets.
    auto miningNotifications =
        Meta::IdleResourceMining::Installers::IdleResourceMiningGlobalMapInstaller::OnGlobalMap();
    container.Install(miningNotifications);
    // Chests grant modules; asteroids read the engineering talents and add resources.
    container.Install<Meta::Chests::Installers::ChestsInstaller>();
    // Packs grant wallet amounts, chests and modules; the offers grant packs.
    container.Install<Meta::Shop::Installers::PackGrantInstaller>();
    container.Install<Meta::Offers::Installers::OfferInstaller>();
    // The shop and settings buttons open their popups; the shop's offers section shows the offers.
    container.Install<Meta::Shop::Installers::ShopInstaller>();
    container.BindInterfacesTo<Meta::Settings::Services::SettingsLobbyRegistration>().NonLazy();
    // Its start applies the experience a run parked; asteroids and destruction add to it.
    container.Install<Meta::Trophies::Installers::TrophyLobbyInstaller>();
    // Quest rewards claimed here reach this scene's chests, shuttles, resources and track.
    container.BindInterfacesTo<Meta::Quests::Services::LobbyQuestRewardReceiver>().NonLazy();
    // Amounts added on the map rise there; the asteroid's break-up shows them.
    container.Install<Meta::ResourceAddingNotifications::Installers::ResourceAddingNotificationViewInstaller>();
    container.Install<Meta::Asteroids::Installers::AsteroidsInstaller>();
    // Destruction fades planets off the map; the planet popup opens from the map and from Play.
    auto planetDestroy = Meta::PlanetDestruction::Installers::PlanetDestroyInstaller::FromAssets();
    container.Install(planetDestroy);
    container.Install<Meta::LobbyPlanetPopup::Installers::LobbyPlanetPopupInstaller>();
    // The tutorials talk through these.
    container.Install<Meta::Dialogues::Installers::DialogueInstaller>();
    // Last: its launch rules read the planets, talents, modules and wallet bound above.
    container.Install<Meta::Tutorials::Installers::TutorialLobbyInstaller>();
}

}  // namespace Infrastructure::Installers
