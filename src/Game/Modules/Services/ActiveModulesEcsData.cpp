/*
 * Stands between the run's systems and the modules source, flattening the modules' opened levels
 * into one list. Nothing is cached, so each call asks the source again.
 */
#include "Game/Modules/Services/ActiveModulesEcsData.h"

#include <stdexcept>
#include <utility>

namespace Game::Modules::Services {

ActiveModulesEcsData::ActiveModulesEcsData(std::shared_ptr<IActiveModulesSource> source) : _source(std::move(source)) {
    // Checked once here, so the other methods use _source without a test.
    if (!_source) throw std::invalid_argument("ActiveModulesEcsData: no modules source");
}

std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> ActiveModulesEcsData::GetActiveEcsModulesData() const {
    std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> levels;
    // Keeps the source's module order, and each module's level order within it.
    for (const auto& module : _source->GetActiveModules())
        for (auto& level : module.OpenedLevels()) levels.push_back(std::move(level));
    return levels;
}

}  // namespace Game::Modules::Services
