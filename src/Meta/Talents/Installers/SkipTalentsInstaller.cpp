/*
 * Binds the skip configuration, its processor and service, and the talents window's transmitter
 * into a container. The configuration is either default-built or handed in; both constructors end
 * with a non-null one, so the binding step passes it on without a check.
 */
#include "Meta/Talents/Installers/SkipTalentsInstaller.h"

#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "packages/ads/IAdsService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Configs/SkipTalentsConfig.h"
#include "Meta/Talents/Services/SkipTalentsProcessor.h"
#include "Meta/Talents/Services/SkipTalentsService.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Installers {

SkipTalentsInstaller::SkipTalentsInstaller() : _config(std::make_shared<Configs::SkipTalentsConfig>()) {}

SkipTalentsInstaller::SkipTalentsInstaller(std::shared_ptr<Configs::SkipTalentsConfig> config)
    : _config(std::move(config)) {
    // Fails at construction, before a null instance could reach the container.
    if (!_config) throw std::invalid_argument("SkipTalentsInstaller needs the skip configuration");
}

void SkipTalentsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::SkipTalentsConfig>().FromInstance(_config);
    // Marked NonLazy, so the processor does not wait for something to ask for it; the two bindings
    // below carry no such mark.
    container.BindInterfacesAndSelfTo<Services::SkipTalentsProcessor>().NonLazy();
    container.Bind<Services::SkipTalentsService>().AsSingle();
    container.Bind<Services::TalentsActionTransmitter>().AsSingle();
}

}  // namespace Meta::Talents::Installers
