#pragma once

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Items::Configs {

/// Loads {"coreResourceId": "...", "items": [{"id", "name", "cost", "icon", "notes"}, ...]}.
/// The asset's name is the file name without its extension.
class ItemsDatabaseReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/items/items_database.json";

    /// Throws Infrastructure::Configs::ConfigError for a bad value, a repeated id, or a
    /// core resource that is not in the list.
    static ItemsDatabase Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static ItemsDatabase Read(const Infrastructure::Configs::ConfigNode& root, std::string assetName);
};

}  // namespace Game::Items::Configs
