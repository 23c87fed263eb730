/*
 * Binds the module configs, services and transmitter for a scene. The default constructor copies
 * the authored configs out of a cache kept per assets root, while the other one takes configs from
 * the caller. Either way the three pointers are set before InstallBindings runs, which binds them
 * unchecked.
 */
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
#include "platform/engine/KeptPerAssetsRoot.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Installers {

namespace {

// The three configs are kept as one value, so a failure while reading one of them leaves no partly
// filled set.
struct ShippedConfigs {
    Configs::ModulesDatabase database;
    Configs::RollModuleDatabase rolls;
    Configs::ModuleWindowConfig window;
};

// Every scene installing them gets copies of its own, as a fresh read would give them.
const ShippedConfigs& Shipped() {
    // Static, so the reference handed out outlives the call.
    static engine::KeptPerAssetsRoot<ShippedConfigs> kept;
    return kept.Get([] {
        Configs::ModulesDatabase database = Configs::ModulesDatabaseReader::LoadModules();
        // Rolls are read against the catalogue, so the catalogue is loaded first and moved away
        // only afterwards.
        Configs::RollModuleDatabase rolls = Configs::ModulesDatabaseReader::LoadRolls(database);
        return ShippedConfigs{std::move(database), std::move(rolls),
                              Configs::ModulesDatabaseReader::LoadWindowConfig()};
    });
}

}  // namespace

// An error in reading the configs leaves this constructor uncaught, so the scene building the
// installer gets to see it.
ModulesInstaller::ModulesInstaller()
    : _database(std::make_shared<Configs::ModulesDatabase>(Shipped().database)),
      _rollDatabase(std::make_shared<Configs::RollModuleDatabase>(Shipped().rolls)),
      _windowConfig(std::make_shared<Configs::ModuleWindowConfig>(Shipped().window)) {}

// Fills the cache without building an installer. Only the read matters, so the returned reference
// is dropped.
void ModulesInstaller::KeepShippedConfigs() {
    try {
        (void)Shipped();
    } catch (const std::exception&) {
        // Read again, and reported, when a scene installs them.
    }
}

ModulesInstaller::ModulesInstaller(std::shared_ptr<Configs::ModulesDatabase> database,
                                   std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                                   std::shared_ptr<Configs::ModuleWindowConfig> windowConfig)
    : _database(std::move(database)), _rollDatabase(std::move(rollDatabase)), _windowConfig(std::move(windowConfig)) {
    // Tests the members, since the parameters are empty after the moves. A null config stops here
    // instead of being bound and failing at its first use.
    if (!_database || !_rollDatabase || !_windowConfig)
        throw std::invalid_argument("ModulesInstaller needs both module databases and the window settings");
}

// In this order. A commented line is a binding whose class is not written yet.
void ModulesInstaller::InstallBindings(di::Container& container) {
    container.Bind<Configs::ModulesDatabase>().FromInstance(_database);
    // The UI config is not a constructor argument: it is built from its defaults at each install.
    auto uiConfig = std::make_shared<Configs::ModulesUiConfig>(Configs::ModulesUiConfig::Default());
    container.Bind<Configs::ModulesUiConfig>().FromInstance(uiConfig);
    container.Bind<Configs::RollModuleDatabase>().FromInstance(_rollDatabase);
    container.Bind<Configs::ModuleWindowConfig>().FromInstance(_windowConfig);
    // NonLazy here and on the next line, so both services exist even if nothing asks for them.
    container.BindInterfacesAndSelfTo<Services::ModulesService>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::ModulesDuplicateProvider>().NonLazy();
    container.Bind<Transmitters::ModulesActionTransmitter>().AsSingle();
    // Bound by its interfaces alone, so it cannot be resolved by its own class.
    container.BindInterfacesTo<Services::ModulesStartItemsCatalog>();
}

}  // namespace Meta::Modules::Installers
