/*
 * Indexes the planet's block list twice, by block id and by resource id, and answers lookups from
 * those maps. Initialize has to run before the getters: until then both maps are empty, so a
 * lookup logs and returns null.
 */
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"

#include <stdexcept>

namespace Game::Blocks::Providers {

using Configs::BlockConfig;

namespace {
void LogMissing(std::string_view key) {
    GameLogs::GameDebug::Log<GameLogs::BaseLogs>("NO BLOCK CONFIG WITH ID: [" + std::string(key) + "]");
}
}  // namespace

BlocksConfigsProvider::BlocksConfigsProvider(std::shared_ptr<const Configs::PlanetBlocksConfig> config)
    : _config(std::move(config)) {
    // Rejected here so that Initialize can use the list without a null test.
    if (!_config) throw std::invalid_argument("BlocksConfigsProvider: no PlanetBlocksConfig");
}

void BlocksConfigsProvider::Initialize() {
    // Built in locals and moved into the members after the last entry, so a throw halfway never
    // leaves a half-filled lookup.
    std::unordered_map<int32_t, std::shared_ptr<const BlockConfig>> byId;
    std::unordered_map<std::string, std::shared_ptr<const BlockConfig>> byResourceId;
    const auto& configs = _config->Configs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const auto& config = configs[i];
        if (!config) throw std::invalid_argument("PlanetBlocksConfig: entry " + std::to_string(i) + " is empty");
        if (!byId.emplace(config->id, config).second)
            throw std::invalid_argument("PlanetBlocksConfig: duplicate block id " + std::to_string(config->id));
        // The first kind of a resource wins: it prices skips for that resource.
        byResourceId.emplace(config->resourceId, config);
    }
    _byId = std::move(byId);
    _byResourceId = std::move(byResourceId);
}

std::shared_ptr<const BlockConfig> BlocksConfigsProvider::GetConfig(int32_t blockId) const {
    if (auto it = _byId.find(blockId); it != _byId.end()) return it->second;
    LogMissing(std::to_string(blockId));
    return nullptr;
}

std::shared_ptr<const BlockConfig> BlocksConfigsProvider::GetConfigByResourceId(std::string_view resourceId) const {
    // The map is keyed by std::string, so the view is copied into a temporary key for the search.
    if (auto it = _byResourceId.find(std::string(resourceId)); it != _byResourceId.end()) return it->second;
    LogMissing(resourceId);
    return nullptr;
}

}  // namespace Game::Blocks::Providers
