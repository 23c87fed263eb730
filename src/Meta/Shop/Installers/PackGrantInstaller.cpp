/*
 * Binds what is needed to buy a pack and grant its contents. The catalogue is bound as a ready
 * instance, while the commands and the content processor are bound by type, for the container to
 * build one of each.
 */
#include "Meta/Shop/Installers/PackGrantInstaller.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Shop/Commands/AddChestCommand.h"
#include "Meta/Shop/Commands/AddCoinsCurrencyCommand.h"
#include "Meta/Shop/Commands/AddHardCurrencyCommand.h"
#include "Meta/Shop/Commands/AddLegendarySModuleCommand.h"
#include "Meta/Shop/Commands/AddNoAdsCommand.h"
#include "Meta/Shop/Configs/PackCatalogReader.h"
#include "Meta/Shop/Purchases/InstantPurchaseService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "platform/di/Container.h"

#include <memory>

namespace Meta::Shop::Installers {

void PackGrantInstaller::InstallBindings(di::Container& container) {
    // Load runs here, during installation, not on first use. A catalogue that the reader rejects,
    // such as one with a repeated bundle id, therefore stops the installation with an exception.
    container.Bind<Configs::PackCatalog>().FromInstance(
        std::make_shared<Configs::PackCatalog>(Configs::PackCatalogReader::Load()));
    container.BindInterfacesTo<Purchases::InstantPurchaseService>();
    container.Bind<Commands::AddHardCurrencyCommand>().AsSingle();
    container.Bind<Commands::AddCoinsCurrencyCommand>().AsSingle();
    container.Bind<Commands::AddChestCommand>().AsSingle();
    container.Bind<Commands::AddNoAdsCommand>().AsSingle();
    container.Bind<Commands::AddLegendarySModuleCommand>().AsSingle();
    container.Bind<Services::TessarkContentProcessor>().AsSingle();
}

}  // namespace Meta::Shop::Installers
