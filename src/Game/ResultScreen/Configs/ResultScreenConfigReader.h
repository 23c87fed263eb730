#pragma once

#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::ResultScreen::Configs {

/// Reads the result screen's asset; results are named by their LevelResult names.
class ResultScreenConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/ui/ResultScreenConfig.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static ResultScreenConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static ResultScreenConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::ResultScreen::Configs
