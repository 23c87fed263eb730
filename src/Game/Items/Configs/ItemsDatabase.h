#pragma once

#include "Game/Items/Configs/ResourceConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Items::Configs {

/// Every resource of the game, and which one planet cores give.
class ItemsDatabase {
public:
    ItemsDatabase() = default;
    /// `assetName` is the asset's own name, used in its log lines.
    ItemsDatabase(std::string assetName, std::string coreResourceId,
                  std::vector<std::shared_ptr<const ResourceConfig>> items);

    std::string coreResourceId;
    std::vector<std::shared_ptr<const ResourceConfig>> items;

    const std::string& AssetName() const { return _assetName; }

    /// The first resource with exactly that id; null after logging
    /// "<asset name> recipe database dose not have recipe of id: <id>. Return NULL".
    std::shared_ptr<const ResourceConfig> GetItem(std::string_view id) const;

private:
    std::string _assetName;
};

}  // namespace Game::Items::Configs
