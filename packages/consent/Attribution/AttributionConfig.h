#pragma once

#include <string>

namespace UCM::Attribution {

/// The attribution SDK's keys and switches, handed to it unchanged.
class AttributionConfig {
public:
    std::string devKey;
    std::string appID;
    std::string iosAppId;
    std::string UWPAppID;
    bool isDebug = false;
    bool getConversionData = false;

    static AttributionConfig Load(const std::string& path = "configs/consent/AttributionConfig.json");
};

}  // namespace UCM::Attribution
