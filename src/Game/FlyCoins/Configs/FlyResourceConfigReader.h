#pragma once

#include "Game/FlyCoins/Configs/FlyResourceConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::FlyCoins::Configs {

/// Reads the flying icons' asset. Curves are lists of [time, value] or
/// [time, value, in, out] keys; the ease is a tween ease name.
class FlyResourceConfigReader {
public:
    static constexpr const char* kDefaultPath = "configs/ui/FlyResourceConfig.json";

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static FlyResourceConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static FlyResourceConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::FlyCoins::Configs
