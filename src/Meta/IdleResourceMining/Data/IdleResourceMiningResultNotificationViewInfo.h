#pragma once

#include <string>

namespace Meta::IdleResourceMining::Data {

/// One item added by one accrual step of one planet.
struct IdleResourceMiningResultNotificationViewInfo {
    std::string PlanetId;
    std::string ItemId;
    double Count = 0;
};

}  // namespace Meta::IdleResourceMining::Data
