/*
 * Turns a tutorial config into the tutorial that belongs to it. The constructor fills a map from
 * config class to a creating function; CreateTutorial looks up the runtime class of the config it
 * is given and runs that function, which has the shared container build the tutorial around the
 * config. The map is filled before a lookup can happen, and a null config or one of an unmapped
 * class ends in an exception built by Error, not in a null result.
 */
#include "Meta/Tutorials/Factories/TutorialFactory.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Tutorials/Base/ITutorial.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Configs/IronMiningStepTwoTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Logs/TutorialLog.h"
#include "Meta/Tutorials/Scenarios/CoreDestruction/CoreDestructionTutorial.h"
#include "Meta/Tutorials/Scenarios/CoreGameplay/CoreGameplayTutorial.h"
#include "Meta/Tutorials/Scenarios/Crafting/CraftingTutorial.h"
#include "Meta/Tutorials/Scenarios/FreeModule/FreeModuleTutorial.h"
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/IronMiningStepOneTutorial.h"
#include "Meta/Tutorials/Scenarios/IronMiningStepTwo/IronMiningStepTwoTutorial.h"
#include "Meta/Tutorials/Scenarios/Melting/MeltingTutorial.h"
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleDeployTutorial.h"
#include "Meta/Tutorials/Scenarios/ModuleMerge/ModuleMergeTutorial.h"
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/UnlockNewPlanetTutorial.h"
#include "Meta/Tutorials/Scenarios/UpgradeDrone/UpgradeDroneTutorial.h"
#include "Meta/Tutorials/Scenarios/UpgradeFuel/UpgradeFuelTutorial.h"

namespace Meta::Tutorials::Factories {

// Each pair must name a tutorial whose constructor accepts that config class. Register writes by
// key, so a second call for the same config class replaces the first tutorial, while the order of
// different ones does not matter. The stored functions keep a pointer to this factory, so it has
// to stay in place while they are used.
TutorialFactory::TutorialFactory(di::Container& container) : _container(container) {
    Register<Configs::CoreGameplayTutorialConfig, Scenarios::CoreGameplay::CoreGameplayTutorial>();
    Register<Configs::UpgradeFuelTutorialConfig, Scenarios::UpgradeFuel::UpgradeFuelTutorial>();
    Register<Configs::IronMiningStepOneTutorialConfig, Scenarios::IronMiningStepOne::IronMiningStepOneTutorial>();
    Register<Configs::IronMiningStepTwoTutorialConfig, Scenarios::IronMiningStepTwo::IronMiningStepTwoTutorial>();
    Register<Configs::CoreDestructionTutorialConfig, Scenarios::CoreDestruction::CoreDestructionTutorial>();
    Register<Configs::UpgradeDroneTutorialConfig, Scenarios::UpgradeDrone::UpgradeDroneTutorial>();
    Register<Configs::UnlockNewPlanetTutorialConfig, Scenarios::UnlockNewPlanet::UnlockNewPlanetTutorial>();
    Register<Configs::FreeModuleTutorialConfig, Scenarios::FreeModule::FreeModuleTutorial>();
    Register<Configs::ModuleDeployTutorialConfig, Scenarios::ModuleDeploy::ModuleDeployTutorial>();
    Register<Configs::ModuleMergeTutorialConfig, Scenarios::ModuleMerge::ModuleMergeTutorial>();
    Register<Configs::MeltingTutorialConfig, Scenarios::Melting::MeltingTutorial>();
    Register<Configs::CraftingTutorialConfig, Scenarios::Crafting::CraftingTutorial>();
}

std::shared_ptr<Base::ITutorial> TutorialFactory::CreateTutorial(
    const std::shared_ptr<Configs::TutorialConfig>& config) {
    // Has to come before the lookup, which dereferences the config. Without a config there is no
    // id to add to the message.
    if (!config) throw Error("Фабрике не удалось создать туториал ");
    // typeid of the dereferenced config gives its runtime class, not TutorialConfig: a
    // CraftingTutorialConfig finds the creator of CraftingTutorial. The match is exact, so a class
    // derived from a registered config needs its own Register line, and the creator's static cast
    // to the config class is right.
    const auto found = _creators.find(std::type_index(typeid(*config)));
    if (found == _creators.end()) throw Error("Фабрике не удалось создать туториал " + config->Id);
    return found->second(config);
}

std::runtime_error TutorialFactory::Error(std::string_view message) {
    return GameLogs::GameDebug::ThrowException<Logs::TutorialLog>(message);
}

}  // namespace Meta::Tutorials::Factories
