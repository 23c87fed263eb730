#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"

#include <string>

namespace Meta::StartData::Configs {

/// Reads the start data asset: {"startPlanetIds": [...], "startTalentIds": [...],
/// "startModulesIds": [...], "startCurrencies": [{"resourceType": "Hard", "value": 50}]}.
/// Every member is optional (an empty list). Throws Infrastructure::Configs::ConfigError
/// naming the file and the bad value; whether the ids exist is checked when seeding.
class MetaStartDataConfigReader {
public:
    static MetaStartDataConfig Read(const Infrastructure::Configs::ConfigNode& node);
    static MetaStartDataConfig Load(const std::string& path);
};

}  // namespace Meta::StartData::Configs
