#pragma once

#include "Game/Blocks/Configs/CoreDestructionConfig.h"
#include "Game/Blocks/Configs/CoreStage.h"

#include <cstdint>
#include <vector>

namespace Game::Blocks::Configs {

/// The core's stage animations and its destruction flow.
struct CoreStagesConfig {
    std::vector<CoreStage> stages;
    CoreDestructionConfig destructionConfig;

    /// The stage for health / maxHealth: the first stage covering the ratio, else the
    /// stage whose bounds lie nearest (the later one on a tie); -1 without stages.
    int32_t GetStageIndex(float health, float maxHealth) const;
};

}  // namespace Game::Blocks::Configs
