/*
 * Turns a data asset into settings by walking the members it has and overwriting the matching
 * defaults. Anything unexpected stops the read through Fail, so a caller gets either a complete
 * config or an exception.
 */
#include "packages/analytics/Configs/AnalyticsConfig.h"

#include "platform/engine/DataAsset.h"

namespace Analytics::Configs {

AnalyticsConfig AnalyticsConfig::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    if (!root.IsObject()) root.Fail("expected an object");
    // Starts from the defaults in the class: an asset holding only "logs": true yields logs on and
    // sessionTimeout still 45.
    AnalyticsConfig config;
    for (const auto& [key, node] : root.Members()) {
        // Names are matched exactly, including case, so "Logs" would end in the unknown member
        // branch. A new setting needs a branch here.
        if (key == "StatisticsApiKey")
            config.StatisticsApiKey = node.String();
        else if (key == "crashReporting")
            config.crashReporting = node.Bool();
        else if (key == "locationTracking")
            config.locationTracking = node.Bool();
        else if (key == "logs")
            config.logs = node.Bool();
        else if (key == "dataSendingEnabled")
            config.dataSendingEnabled = node.Bool();
        else if (key == "sessionTimeout") {
            config.sessionTimeout = node.Int();
            // Zero passes; -1 is reported at its own node.
            if (config.sessionTimeout < 0) node.Fail("expected 0 or more seconds");
        } else if (key == "statisticsEventTrackingEnabled")
            config.statisticsEventTrackingEnabled = node.Bool();
        else if (key == "socialEventTrackingEnabled")
            config.socialEventTrackingEnabled = node.Bool();
        else if (key == "isDebugLogEnabled")
            config.isDebugLogEnabled = node.Bool();
        else
            // A misspelt key would silently leave the default in place.
            node.Fail("unknown member");
    }
    return config;
}

AnalyticsConfig AnalyticsConfig::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Analytics::Configs
