#pragma once

#include "Meta/Chests/Configs/ChestConfig.h"

#include <memory>
#include <vector>

namespace Meta::Chests::Configs {

struct ChestDatabase {
    std::vector<std::shared_ptr<const ChestConfig>> Chests;
    /// Seconds after which the shop checks the free-chest indicator again.
    float indicatorTimer = 180;
};

}  // namespace Meta::Chests::Configs
