#pragma once

#include <cstdint>
#include <string>

namespace engine {
class DataAsset;
}

namespace Analytics::Configs {

/// The statistics networks' settings, a data asset ("configs/AnalyticsConfig"). The API
/// key is a deployment setting: it lives only in the asset and is never logged.
class AnalyticsConfig {
public:
    static constexpr const char* AssetPath = "configs/AnalyticsConfig";

    std::string StatisticsApiKey;
    bool crashReporting = true;
    bool locationTracking = false;
    bool logs = false;
    bool dataSendingEnabled = true;
    int32_t sessionTimeout = 45;
    bool statisticsEventTrackingEnabled = true;
    bool socialEventTrackingEnabled = false;
    bool isDebugLogEnabled = false;

    /// Reads the asset; a missing member keeps its default. Throws engine::DataAssetError
    /// naming the file and the JSON pointer of a bad or unknown member (the key's text
    /// never appears in it).
    static AnalyticsConfig FromAsset(const engine::DataAsset& asset);
    static AnalyticsConfig Load(const std::string& path = AssetPath);
};

}  // namespace Analytics::Configs
