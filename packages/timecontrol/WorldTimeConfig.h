#pragma once

#include "packages/common/OperationResult.h"

#include <string>

namespace Ostrel::Time::Control {

/// Where the world time comes from, read from a data asset.
struct WorldTimeConfig {
    /// Full http(s) address of the service's "/api/ip" answer.
    std::string TimeUrl;
    /// Whole-request time-out.
    double TimeoutSeconds = 5.0;

    /// Resource path under the assets folder.
    static constexpr const char* DefaultPath = "configs/WorldTimeConfig.json";

    /// Reads and checks the asset; a failure names the path and the JSON pointer of the bad value.
    static Common::OperationResult<WorldTimeConfig> Load(const std::string& path);
    /// The default asset, in the engine's assets folder.
    static Common::OperationResult<WorldTimeConfig> LoadDefault();
};

}  // namespace Ostrel::Time::Control
