#pragma once

#include "Game/FX/Configs/VfxData.h"

#include <utility>
#include <vector>

namespace Game::FX::Configs {

/// The effect kinds the run plays, one entry per kind, in prewarm order.
class VfxServiceConfig {
public:
    VfxServiceConfig() = default;
    explicit VfxServiceConfig(std::vector<VfxData> data) : vfxData(std::move(data)) {}

    const std::vector<VfxData>& VFXData() const { return vfxData; }

    std::vector<VfxData> vfxData;
};

}  // namespace Game::FX::Configs
