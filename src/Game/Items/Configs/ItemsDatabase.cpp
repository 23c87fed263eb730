/*
 * Keeps the resource list and finds entries in it by id with a linear scan, logging each miss.
 */
#include "Game/Items/Configs/ItemsDatabase.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::Items::Configs {

// The parameters hide the members of the same name, so code added to the body would see the
// moved-from arguments.
ItemsDatabase::ItemsDatabase(std::string assetName, std::string coreResourceId,
                             std::vector<std::shared_ptr<const ResourceConfig>> items)
    : coreResourceId(std::move(coreResourceId)), items(std::move(items)), _assetName(std::move(assetName)) {}

std::shared_ptr<const ResourceConfig> ItemsDatabase::GetItem(std::string_view id) const {
    // Null entries are skipped, not treated as the end of the list.
    for (const auto& item : items)
        if (item && item->id == id) return item;
    // Text kept word for word, spelling included: log searches rely on it.
    GameLogs::GameDebug::Log<GameLogs::BaseLogs>(
        _assetName + " recipe database dose not have recipe of id: " + std::string(id) + ". Return NULL");
    return nullptr;
}

}  // namespace Game::Items::Configs
