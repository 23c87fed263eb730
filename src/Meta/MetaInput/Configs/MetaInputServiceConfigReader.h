#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/MetaInput/Configs/MetaInputServiceConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::MetaInput::Configs {

/// Reads the lobby input asset; an omitted field keeps its default.
class MetaInputServiceConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/lobby/meta_input_service_config.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static MetaInputServiceConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static MetaInputServiceConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Meta::MetaInput::Configs
