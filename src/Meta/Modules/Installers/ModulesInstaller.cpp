#include "Meta/Modules/Installers/ModulesInstaller.h"

#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Configs/ModulesDatabaseReader.h"
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Services/ModulesStartItemsCatalog.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Installers {

ModulesInstaller::ModulesInstaller()
    : _database(std::make_shared<Configs::ModulesDatabase>(Configs::ModulesDatabaseReader::LoadModules())),
      _rollDatabase(
          std::make_shared<Configs::RollModuleDatabase>(Configs::ModulesDatabaseReader::LoadRolls(*_database))),
      _windowConfig(std::make_shared<Configs::ModuleWindowConfig>(Configs::ModulesDatabaseReader::LoadWindowConfig())) {
}

ModulesInstaller::ModulesInstaller(std::shared_ptr<Configs::ModulesDatabase> database,
                                   std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                                   std::shared_ptr<Configs::ModuleWindowConfig> windowConfig)
    : _database(std::move(database)), _rollDatabase(std::move(rollDatabase)), _windowConfig(std::move(windowConfig)) {
    if (!_database || !_rollDatabase || !_windowConfig)
        throw std::invalid_argument("ModulesInstaller needs both module databases and the window settings");
}

// In this order. A commented line is a binding whose class is not written yet.
void ModulesInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::ModulesDatabase>().FromInstance(_database);
    auto uiConfig = std::make_shared<Configs::ModulesUiConfig>(Configs::ModulesUiConfig::Default());
    container.Bind<Configs::ModulesUiConfig>().FromInstance(uiConfig);
    container.Bind<Configs::RollModuleDatabase>().FromInstance(_rollDatabase);
    container.Bind<Configs::ModuleWindowConfig>().FromInstance(_windowConfig);
    container.Bind<Analytics::Commands::ModuleGetEvent>();
    container.Bind<Analytics::Commands::ModuleMergeEvent>();
    container.Bind<Analytics::Commands::ModuleDestroyEvent>();
    container.Bind<Analytics::Commands::ModuleRemoveEvent>();
    container.Bind<Analytics::Commands::ModuleDeployEvent>();
    container.BindInterfacesAndSelfTo<Services::ModulesService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::ModulesDuplicateProvider>().NonLazy();
    container.Bind<Transmitters::ModulesActionTransmitter>().AsSingle();
    container.BindInterfacesTo<Services::ModulesStartItemsCatalog>();
}

}  // namespace Meta::Modules::Installers
