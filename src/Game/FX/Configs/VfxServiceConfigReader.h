#pragma once

#include "Game/FX/Configs/VfxServiceConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::FX::Configs {

/// Reads the run's effect list and the templates it names.
class VfxServiceConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/run/vfx_service_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value: an unknown or
    /// repeated id, or a template that is missing or malformed.
    static VfxServiceConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static VfxServiceConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::FX::Configs
