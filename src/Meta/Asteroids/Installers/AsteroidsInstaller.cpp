/*
 * Binds the asteroid feature into the container: its tuning, the yield source, the service, and
 * the two classes that face the global map.
 */
#include "Meta/Asteroids/Installers/AsteroidsInstaller.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Asteroids/Configs/AsteroidsConfig.h"
#include "Meta/Asteroids/Input/AsteroidClickAction.h"
#include "Meta/Asteroids/Services/AsteroidGlobalMapBinder.h"
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/Services/IdleMiningAsteroidYieldSource.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <memory>

namespace Meta::Asteroids::Installers {

void AsteroidsInstaller::InstallBindings(di::Container& container) {
    // The asset is read during installation, so an invalid config throws here, before the service
    // is built.
    container.Bind<Configs::AsteroidsConfig>().FromInstance(
        std::make_shared<Configs::AsteroidsConfig>(Configs::AsteroidsConfig::Load()));
    container.BindInterfacesTo<Services::IdleMiningAsteroidYieldSource>();
    // Bound under its own type as well, because the binder, the show command and the window model
    // ask for the concrete AsteroidService. NonLazy creates it without waiting for one of them to
    // do so.
    container.BindInterfacesAndSelfTo<Services::AsteroidService>().NonLazy();
    // The map side: its services once the map is built, and taps on the asteroid.
    container.BindInterfacesTo<Services::AsteroidGlobalMapBinder>().NonLazy();
    // Left lazy: it is needed once something asks for the click action.
    container.BindInterfacesTo<Input::AsteroidClickAction>();
}

}  // namespace Meta::Asteroids::Installers
