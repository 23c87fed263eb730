#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game::Blocks::Providers {

/// Block configurations by block id and by the resource they yield.
class BlocksConfigsProvider : public di::IInitializable, public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Configs::PlanetBlocksConfig>>;

    explicit BlocksConfigsProvider(std::shared_ptr<const Configs::PlanetBlocksConfig> config);

    /// Fills both lookups once. Throws std::invalid_argument on a duplicate block id or
    /// an empty slot in the list, leaving the lookups empty.
    void Initialize() override;

    /// The configuration with that id; null after logging "NO BLOCK CONFIG WITH ID: [<id>]".
    std::shared_ptr<const Configs::BlockConfig> GetConfig(int32_t blockId) const;
    /// The first configuration in list order yielding that resource; null after the same log line.
    std::shared_ptr<const Configs::BlockConfig> GetConfigByResourceId(std::string_view resourceId) const;

private:
    std::shared_ptr<const Configs::PlanetBlocksConfig> _config;
    std::unordered_map<int32_t, std::shared_ptr<const Configs::BlockConfig>> _byId;
    std::unordered_map<std::string, std::shared_ptr<const Configs::BlockConfig>> _byResourceId;
};

}  // namespace Game::Blocks::Providers
