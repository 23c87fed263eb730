#pragma once

namespace Ads::Enums {

/// Tags revenue reports by format.
enum class AdTypeId { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace Ads::Enums
