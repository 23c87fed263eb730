/*
 * Binds the tutorial services that the game and lobby scenes have in common, so both installers
 * call this one function and then differ only in what they add around it. The caller chooses the
 * tutorial database; the HUD database is always the shipped one.
 */
#include "Meta/Tutorials/Installers/TutorialBindings.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Configs/TutorialDatabase.h"
#include "Meta/Tutorials/Factories/TutorialFactory.h"
#include "Meta/Tutorials/Hud/Configs/TutorialHudDatabase.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "platform/di/Container.h"

namespace Meta::Tutorials::Installers {

void TutorialBindings::Install(di::Container& container, std::shared_ptr<Configs::TutorialDatabase> database) {
    container.Bind<Configs::TutorialDatabase>().FromInstance(std::move(database));
    // Bound under its interfaces as well as its own type, which is how the container finds it for
    // initialising, ticking and disposing.
    container.BindInterfacesAndSelfTo<Services::TutorialService>();
    container.Bind<Services::TutorialLaunchValidator>().AsSingle();
    // Builds tutorials and steps with this scene's services.
    container.Bind<Factories::TutorialFactory>().FromFactory(
        [](di::Container& c) { return std::make_shared<Factories::TutorialFactory>(c); });
    // Registered as a ready instance, like the tutorial database, while the HUD factory below is
    // left for the container to create.
    container.Bind<Hud::Configs::TutorialHudDatabase>().FromInstance(Hud::Configs::TutorialHudDatabase::Shipped());
    container.Bind<Hud::Factories::TutorialHudFactory>().AsSingle();
}

}  // namespace Meta::Tutorials::Installers
