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
    /// Said where an address is asked for (`--world-time off`): no world time at all.
    static constexpr const char* Off = "off";

    /// False when the address is empty: the clock then never asks the network.
    bool IsOn() const { return !TimeUrl.empty(); }
    /// This config with the address a run asks for instead of the asset's: `Off` leaves
    /// none, an http:// or https:// address replaces it; anything else fails.
    Common::OperationResult<WorldTimeConfig> WithAddress(const std::string& address) const;
    /// The addresses the clock may fetch: plain http:// or https:// web addresses.
    static bool IsWebAddress(const std::string& url);

    /// Reads and checks the asset; a failure names the path and the JSON pointer of the bad value.
    static Common::OperationResult<WorldTimeConfig> Load(const std::string& path);
    /// The default asset, in the engine's assets folder.
    static Common::OperationResult<WorldTimeConfig> LoadDefault();
};

}  // namespace Ostrel::Time::Control
