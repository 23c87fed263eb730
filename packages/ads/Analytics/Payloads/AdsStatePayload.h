#pragma once

#include "packages/ads/Analytics/AnalyticsHelper.h"
#include "packages/ads/Analytics/Providers/IAdAnalyticsDataProvider.h"
#include "packages/analytics/Commands/IPayload.h"

#include <memory>
#include <string>

namespace Ads::Analytics::Payloads {

/// "ad_type", "placement", "connection", "result": the available and started events'
/// parameters, and the tail of the watch events'.
class AdsStatePayload : public ::Analytics::Commands::IPayload {
public:
    nlohmann::ordered_json Get() override;

protected:
    AdsStatePayload(const char* adType, std::shared_ptr<Providers::IAdAnalyticsDataProvider> data,
                    std::shared_ptr<AnalyticsHelper> helper);
    void AddState(nlohmann::ordered_json& parameters) const;

private:
    const char* _adType;
    std::shared_ptr<Providers::IAdAnalyticsDataProvider> _data;
    std::shared_ptr<AnalyticsHelper> _helper;
};

}  // namespace Ads::Analytics::Payloads
