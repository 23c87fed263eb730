#pragma once

#include "Meta/Modules/Configs/RollModuleConfigData.h"

#include <memory>
#include <vector>

namespace Meta::Modules::Configs {

/// The roll tables by roll type.
struct RollModuleDatabase {
    std::vector<RollModuleConfigData> itemsDictionary;

    /// The table of the first entry of that type; null when there is none.
    std::shared_ptr<const RollModuleConfig> GetItem(Data::RollModuleType type) const {
        for (const auto& entry : itemsDictionary)
            if (entry.Type == type) return entry.Config;
        return nullptr;
    }
};

}  // namespace Meta::Modules::Configs
