/*
 * Fills the template registries by calling the Register method of each template class in turn,
 * starting with the windows' container. InstallApplication runs it before any binding, because
 * installers and the first resolves copy templates. PlanetViewTemplates is not among the calls:
 * InstallApplication registers it separately, just before it looks up the block prefab for the
 * block pools.
 */
#include "Infrastructure/Composition/GameTemplates.h"

#include "Game/Background/View/StarFieldTemplates.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupTemplate.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"
#include "Game/FlyCoins/View/FlyResourceViewTemplate.h"
#include "Game/Hud/View/GameWindowTemplate.h"
#include "Game/Input/View/JoystickViewTemplate.h"
#include "Game/LaserRay/View/LaserRayViewTemplate.h"
#include "Game/Orbs/View/OrbViewTemplate.h"
#include "Game/Rockets/View/RocketViewTemplate.h"
#include "Game/MotherShip/View/MotherShipViewTemplate.h"
#include "Game/Player/View/PlayerViewTemplate.h"
#include "Game/ResultScreen/View/ResultScreenWindowTemplate.h"
#include "Meta/Lobby/View/BackLobbyWindowTemplate.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "Meta/Lobby/View/LobbyWindowTemplate.h"
#include "Meta/LockButton/View/LockButtonPresentationWindowTemplate.h"
#include "Meta/LockButton/View/LockButtonNotificationViewTemplate.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"
#include "Meta/Modules/View/ModulesWindowTemplate.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowTemplate.h"
#include "Meta/Inventory/View/InventoryWindowTemplate.h"
#include "Meta/Asteroids/View/AsteroidWindowTemplate.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapTemplate.h"
#include "Meta/Chests/View/ChestWindowTemplate.h"
#include "Meta/Missions/View/MissionsPopupTemplate.h"
#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Settings/View/SettingsWindowTemplate.h"
#include "Meta/Shop/View/ShopWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowTemplate.h"
#include "Meta/Shuttles/View/ShuttlesWindowTemplate.h"
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "packages/windows/WindowTemplates.h"

namespace Infrastructure::Composition {

// Keeps no state of its own, and nothing is caught here: an exception from one call leaves the
// later templates unregistered and passes through InstallApplication to ProjectContext::Compose.
void GameTemplates::Register() {
    // The transitions are read at this point and handed to the container's registration, so this
    // resource is loaded while the application is composed, not when the first window opens.
    Windows::WindowTemplates::RegisterContainer(
        Windows::Transitions::TransitionContainerReader::Load("windows/transitions", "default"));
    Game::Hud::View::GameWindowTemplate::Register();
    Game::ResultScreen::View::ResultScreenWindowTemplate::Register();
    Game::FlyCoins::View::FlyResourceViewTemplate::Register();
    Meta::Lobby::View::LobbyWindowTemplate::Register();
    Meta::Lobby::View::BackLobbyWindowTemplate::Register();
    Meta::LockButton::View::LockButtonPresentationWindowTemplate::Register();
    Meta::LockButton::View::LockButtonNotificationViewTemplate::Register();
    Meta::Talents::View::TalentsWindowTemplate::Register();
    Meta::RewardsClaim::View::RewardClaimWindowTemplate::Register();
    Meta::Modules::View::ModulesWindowTemplate::Register();
    Meta::RecipeExecution::View::RecipeExecutionWindowTemplate::Register();
    Meta::Inventory::View::InventoryWindowTemplate::Register();
    Meta::Asteroids::View::AsteroidWindowTemplate::Register();
    Meta::Asteroids::View::AsteroidGlobalMapTemplate::Register();
    Meta::Chests::View::ChestWindowTemplate::Register();
    Meta::Offers::View::OfferCardTemplates::Register();
    Meta::Shop::View::ShopWindowTemplate::Register();
    Meta::Settings::View::SettingsWindowTemplate::Register();
    Meta::Shuttles::View::ShuttlesWindowTemplate::Register();
    Meta::Shuttles::View::ShuttleSlotsWindowTemplate::Register();
    Game::Camera::View::CameraTemplates::Register();
    // Needed before the "Game" scene is built: BuildRunScene calls CreateStarField on this same
    // class. Registering while the application is composed puts it ahead of any scene's builder.
    Game::Background::View::StarFieldTemplates::Register();
    Game::Player::View::PlayerViewTemplate::Register();
    Game::Input::View::JoystickViewTemplate::Register();
    Game::MotherShip::View::MotherShipViewTemplate::Register();
    Game::LaserRay::View::LaserRayViewTemplate::Register();
    Game::Rockets::View::RocketViewTemplate::Register();
    Game::Orbs::View::OrbViewTemplate::Register();
    Meta::GlobalMap::View::GlobalMapTemplates::Register();
    Meta::LobbyPlanetPopup::View::LobbyPlanetPopupTemplate::Register();
    // A new template class needs its own call in this method, or a separate one made before its
    // first use; including its header alone registers nothing.
    Meta::Missions::View::MissionsPopupTemplate::Register();
}

}  // namespace Infrastructure::Composition
