#pragma once

#include "platform/engine/Resources.h"

#include <cstdint>
#include <string>

namespace Infrastructure::Configs {
class ConfigNode;
}

namespace RateUs::Configs {

/// When the rate-us popup is offered and what a rating does ("configs/RateUsConfig.json").
struct RateUsConfig {
    static constexpr const char* kDefaultPath = "configs/RateUsConfig.json";

    /// The least rating that opens the store page.
    int32_t minimalUserReviewMark = 5;
    /// How many closings without a rating end the feature.
    int32_t reshowAmount = 3;
    double reshowCooldownInSeconds = 86400;
    /// Kept with the asset; no rule reads it.
    int32_t gameSession = 0;
    /// Play time before the first popup.
    double playTimeInSeconds = 900;

    /// Throws Infrastructure::Configs::ConfigError naming the bad value; missing members keep
    /// their defaults.
    static RateUsConfig Load(const std::string& path = engine::Resources::FilePath(kDefaultPath));
    static RateUsConfig Read(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace RateUs::Configs
