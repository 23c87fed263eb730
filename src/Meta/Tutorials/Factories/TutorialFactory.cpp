#include "Meta/Tutorials/Factories/TutorialFactory.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Tutorials/Base/ITutorial.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Logs/TutorialLog.h"
#include "Meta/Tutorials/Scenarios/CoreGameplay/CoreGameplayTutorial.h"
#include "Meta/Tutorials/Scenarios/Crafting/CraftingTutorial.h"
#include "Meta/Tutorials/Scenarios/Melting/MeltingTutorial.h"

namespace Meta::Tutorials::Factories {

TutorialFactory::TutorialFactory(di::Container& container) : _container(container) {
    Register<Configs::CoreGameplayTutorialConfig, Scenarios::CoreGameplay::CoreGameplayTutorial>();
    Register<Configs::MeltingTutorialConfig, Scenarios::Melting::MeltingTutorial>();
    Register<Configs::CraftingTutorialConfig, Scenarios::Crafting::CraftingTutorial>();
}

std::shared_ptr<Base::ITutorial> TutorialFactory::CreateTutorial(
    const std::shared_ptr<Configs::TutorialConfig>& config) {
    if (!config) throw Error("Фабрике не удалось создать туториал ");
    const auto found = _creators.find(std::type_index(typeid(*config)));
    if (found == _creators.end()) throw Error("Фабрике не удалось создать туториал " + config->Id);
    return found->second(config);
}

std::runtime_error TutorialFactory::Error(std::string_view message) {
    return GameLogs::GameDebug::ThrowException<Logs::TutorialLog>(message);
}

}  // namespace Meta::Tutorials::Factories
