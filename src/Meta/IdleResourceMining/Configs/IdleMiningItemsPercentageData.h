#pragma once

#include <cmath>
#include <string>

namespace Meta::IdleResourceMining::Configs {

/// One item's share of a trip, as a fraction (0.25 is a quarter).
struct IdleMiningItemsPercentageData {
    std::string itemId;
    float percentage = 0;

    /// The share rounded to 2 decimals, ties to even.
    float Percentage() const {
        return static_cast<float>(std::nearbyint(static_cast<double>(percentage) * 100.0) / 100.0);
    }
    /// The share as a whole percent, ties to even.
    float PercentageTo100() const {
        return static_cast<float>(std::nearbyint(static_cast<double>(Percentage()) * 100.0));
    }
};

}  // namespace Meta::IdleResourceMining::Configs
