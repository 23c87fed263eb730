#pragma once

#include "packages/ads/Analytics/Providers/BaseAdAnalyticsDataProvider.h"

namespace Ads::Analytics::Providers {

/// One instance per format: the composition hands it to that format's users only.
class InterAnalyticsDataProvider final : public BaseAdAnalyticsDataProvider {};

}  // namespace Ads::Analytics::Providers
