/*
 * Registers the command handler with the container, under its own type and its interfaces.
 */
#include "DebugMenu/Installers/DebugMenuInstaller.h"

#include "DebugMenu/DebugCommandsHandler.h"
// What the handler is built from.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "platform/di/Container.h"
#include "platform/sdk/Mediation/IMediationSdk.h"

namespace DebugMenu::Installers {

void DebugMenuInstaller::InstallBindings(di::Container& container) {
    // NonLazy has the handler created without anyone asking for it. The console reaches it only
    // through static events and never requests it, so a lazily created handler could stay unbuilt
    // and the commands would find no listener.
    container.BindInterfacesAndSelfTo<DebugCommandsHandler>().NonLazy();
}

}  // namespace DebugMenu::Installers
