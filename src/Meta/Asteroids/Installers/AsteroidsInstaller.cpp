#include "Meta/Asteroids/Installers/AsteroidsInstaller.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Asteroids/Configs/AsteroidsConfig.h"
#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/Services/MissingAsteroidYieldSource.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/EngineeringTalentsService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/di/Container.h"

#include <memory>

namespace Meta::Asteroids::Installers {

void AsteroidsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::AsteroidsConfig>().FromInstance(
        std::make_shared<Configs::AsteroidsConfig>(Configs::AsteroidsConfig::Load()));
    // Until the idle-mining database is bound here under IAsteroidYieldSource.
    container.BindInterfacesTo<Services::MissingAsteroidYieldSource>();
    container.BindInterfacesAndSelfTo<Services::AsteroidService>().NonLazy();
}

}  // namespace Meta::Asteroids::Installers
