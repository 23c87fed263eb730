#pragma once

namespace Ads::Enums {

/// The ad formats; keys the show rules.
enum class AdsType { Interstitial = 0, Rewarded = 1, Banner = 2 };

inline const char* ToString(AdsType type) {
    switch (type) {
        case AdsType::Interstitial:
            return "Interstitial";
        case AdsType::Rewarded:
            return "Rewarded";
        case AdsType::Banner:
            return "Banner";
    }
    return "Unknown";
}

}  // namespace Ads::Enums
