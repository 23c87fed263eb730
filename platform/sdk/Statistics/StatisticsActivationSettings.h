#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// What the statistics SDK is activated with.
struct StatisticsActivationSettings {
    std::string ApiKey;
    bool CrashReporting = true;
    int32_t SessionTimeout = 45;
    bool LocationTracking = false;
    bool Logs = false;
    /// The first activation on this device counts as an app update, not an install.
    bool HandleFirstActivationAsUpdate = false;
    bool DataSendingEnabled = true;
};

}  // namespace sdk
