#pragma once

#include <string>

namespace Ads::Analytics::Providers {

/// The statistics state of the last ad of one format, shared by its presenter and its
/// payloads.
class IAdAnalyticsDataProvider {
public:
    virtual ~IAdAnalyticsDataProvider() = default;
    virtual bool Clicked() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& Result() const = 0;
    virtual void Click() = 0;
    virtual void SetResult(const std::string& result) = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void Reset() = 0;
};

}  // namespace Ads::Analytics::Providers
