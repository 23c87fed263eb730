#pragma once

#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Blocks::Configs {

/// Loads the block list: {"configs": [{"type": "BlockConfig" | "CoreConfig", "file": "x.json"}, ...]},
/// each file a block asset beside the list, in list order.
class PlanetBlocksConfigReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultPath = "configs/blocks/planet_blocks_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the file and the bad value,
    /// also for two configurations with one id.
    static PlanetBlocksConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
};

}  // namespace Game::Blocks::Configs
