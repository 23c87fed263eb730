#pragma once

#include "Game/Planet/Configs/RollModuleData.h"
#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/Modules/Data/ModuleCategory.h"
#include "Meta/Modules/Data/WalletUpdateData.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Modules::Configs {

/// The module catalogue, the active slots and the prices.
struct ModulesDatabase {
    /// The active slots, in slot order.
    std::vector<Data::ModuleCategory> modulesCategories;
    Data::WalletUpdateData rollModulePrice;
    Game::Planet::Configs::RollModuleData rollOneData{Data::RollModuleType::RollCommon, 1};
    Data::WalletUpdateData rollX10ModulesPrice;
    Game::Planet::Configs::RollModuleData rollX10Data{Data::RollModuleType::RollCommon, 1};
    /// Payout for breaking, by level.
    std::vector<Data::WalletUpdateData> breakModuleData;
    std::vector<std::shared_ptr<const ModuleDataConfig>> items;

    /// The first type with that id; null when there is none.
    std::shared_ptr<const ModuleDataConfig> GetItem(const std::string& id) const {
        for (const auto& item : items)
            if (item && item->ID == id) return item;
        return nullptr;
    }
};

}  // namespace Meta::Modules::Configs
