#pragma once

#include "Meta/Trophies/Configs/TrophyDescriptor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
}

namespace Meta::Trophies::Configs {

/// The trophy track's levels; the list index is the saved level index.
struct TrophiesConfig {
    std::vector<TrophyDescriptor> Levels;
    /// Most trophy cards the trophy window shows.
    int32_t TrophiesInWindowLimit = 5;
    /// The trophy window's card.
    std::shared_ptr<engine::Prefab> CardPrefab;

    /// The first level with that id; the empty descriptor, with a warning, when none has it.
    const TrophyDescriptor& GetDescriptor(const std::string& id) const;
};

}  // namespace Meta::Trophies::Configs
