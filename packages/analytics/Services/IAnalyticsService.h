#pragma once

#include "packages/analytics/Data/AnalyticsEvent.h"

namespace Analytics::Services {

/// The one entry of every statistics event; the vendor side implements it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Track(const Data::AnalyticsEvent& event) = 0;
};

}  // namespace Analytics::Services
