#pragma once

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <memory>

namespace Game::Blocks::Configs {

/// Reads one block asset. Omitted fields keep a new asset's defaults; enumerations and
/// eases are written by name ("StoneDamage", "OutQuad"), colours as [r, g, b, a].
class BlockConfigReader {
public:
    /// A BlockConfig, or a CoreConfig when `asCore`. Throws ConfigError naming the bad value.
    static std::shared_ptr<BlockConfig> Read(const Infrastructure::Configs::ConfigNode& node, bool asCore);

    static BlockDamageEffectsConfig ReadDamageEffects(const Infrastructure::Configs::ConfigNode& node);
    static BlockEffectConfig ReadEffect(const Infrastructure::Configs::ConfigNode& node);
    static CoreStagesConfig ReadCoreStages(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Blocks::Configs
