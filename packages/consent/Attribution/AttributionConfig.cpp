/*
 * Reads the attribution settings from a data asset into a plain value object, one key per field.
 */
#include "packages/consent/Attribution/AttributionConfig.h"

#include "platform/engine/DataAsset.h"

namespace UCM::Attribution {

AttributionConfig AttributionConfig::Load(const std::string& path) {
    const auto root = engine::DataAsset::Read(path).Root();
    AttributionConfig config;
    config.devKey = root["devKey"].String();
    config.appID = root["appID"].String();
    // This id and the next are read with a default, unlike the other four keys.
    config.iosAppId = root.String("iosAppId", "");
    config.UWPAppID = root.String("UWPAppID", "");
    config.isDebug = root["isDebug"].Bool();
    config.getConversionData = root["getConversionData"].Bool();
    return config;
}

}  // namespace UCM::Attribution
