/*
 * Binds the chest database and the services that work on it into the container. The database is
 * bound as a ready instance, while the services are bound by type for the container to construct
 * with their dependencies.
 */
#include "Meta/Chests/Installers/ChestsInstaller.h"

#include "packages/analytics/Services/IAnalyticsService.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Configs/ChestDatabaseReader.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Chests/Services/ChestTimeManager.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Chests/Services/ShuttlesChestReceiver.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "platform/di/Container.h"

#include <memory>

namespace Meta::Chests::Installers {

void ChestsInstaller::InstallBindings(di::Container& container) {
    // The asset is read during installation, so invalid chest data throws here, before the chest
    // services are bound.
    container.Bind<Configs::ChestDatabase>().FromInstance(
        std::make_shared<Configs::ChestDatabase>(Configs::ChestDatabaseReader::Load()));
    container.BindInterfacesAndSelfTo<Services::ChestService>();
    container.BindInterfacesAndSelfTo<Services::ChestConditionProvider>();
    // Bound by its interfaces alone, so it cannot be requested as ShuttlesChestReceiver.
    container.BindInterfacesTo<Services::ShuttlesChestReceiver>();
    container.BindInterfacesAndSelfTo<Services::ChestContentProcessor>();
    container.BindInterfacesAndSelfTo<Services::ChestWindowContext>();
    // NonLazy has the time manager created even if no other object asks for it.
    container.BindInterfacesAndSelfTo<Services::ChestTimeManager>().NonLazy();
}

}  // namespace Meta::Chests::Installers
