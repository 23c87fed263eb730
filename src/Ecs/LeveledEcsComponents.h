#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/BaseEcsComponentsData.h"

namespace Ecs {

/// An opened talent or an active module as the run sees it: its current level and the
/// EcsComponents of each of its levels (index = level; null where a level has none).
struct LeveledEcsComponents {
    std::string Id;
    int Level = 0;
    std::vector<std::shared_ptr<const BaseEcsComponentsData>> Levels;

    /// The EcsComponents of levels 0 .. Level in order, leaving out levels without any.
    /// Levels past the last defined one are reported and left out.
    std::vector<std::shared_ptr<const BaseEcsComponentsData>> OpenedLevels() const;
};

}  // namespace Ecs
