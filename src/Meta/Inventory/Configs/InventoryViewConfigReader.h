/*
 * Separates finding the file from interpreting it: Load opens a path and passes the tree to Read,
 * which also accepts a node loaded elsewhere.
 */
#pragma once

#include "Meta/Inventory/Configs/InventoryViewConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Infrastructure::Configs {
class ConfigNode;
}

namespace Meta::Inventory::Configs {

/// Loads {"categoryViewConfigs": [{"InventoryCategory": 0, "ItemIds": ["stone", ...]}, ...]}.
class InventoryViewConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/ui/InventoryViewConfig.json";
    // The default path is resolved anew on each call that omits the argument.
    static InventoryViewConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static InventoryViewConfig Read(const Infrastructure::Configs::ConfigNode& root);
};

}  // namespace Meta::Inventory::Configs
