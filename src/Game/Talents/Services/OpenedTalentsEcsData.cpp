/*
 * Flattens the opened talents into one list of shared component sets, asking the source anew on
 * each call and caching nothing. A null source is refused at construction, so later calls need no
 * check.
 */
#include "Game/Talents/Services/OpenedTalentsEcsData.h"

#include <stdexcept>
#include <utility>

namespace Game::Talents::Services {

OpenedTalentsEcsData::OpenedTalentsEcsData(std::shared_ptr<IOpenedTalentsSource> source) : _source(std::move(source)) {
    if (!_source) throw std::invalid_argument("OpenedTalentsEcsData: no talents source");
}

// Talents at levels 1 and 0, with components on each level, give 2 + 1 = 3 entries.
std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> OpenedTalentsEcsData::GetOpenedEcsCoreTalentsData()
    const {
    std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> levels;
    for (const auto& talent : _source->GetOpenedCoreTalents())
        for (auto& level : talent.OpenedLevels()) levels.push_back(std::move(level));
    return levels;
}

}  // namespace Game::Talents::Services
