/*
 * Declares the parameter source for the level start event, which combines a count from the profile
 * with the loaded level's number and random flag.
 */
#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"
#include "packages/ads/ILevelAnalyticsDataProvider.h"
#include "packages/analytics/Commands/IPayload.h"
#include "platform/di/Args.h"

#include <memory>

namespace Analytics::Payloads {

/// "level_number", "level_count", "level_random".
class StartLevelEventPayload : public Commands::IPayload {
public:
    using Inject =
        di::Args<std::shared_ptr<Services::IAnalyticsProfile>, std::shared_ptr<Ads::ILevelAnalyticsDataProvider>>;

    StartLevelEventPayload(std::shared_ptr<Services::IAnalyticsProfile> profile,
                           std::shared_ptr<Ads::ILevelAnalyticsDataProvider> levelData);
    nlohmann::ordered_json Get() override;

protected:
    // Protected rather than private, so a derived payload can read the same sources; the
    // constructor guarantees that both pointers are set.
    std::shared_ptr<Services::IAnalyticsProfile> _profile;
    std::shared_ptr<Ads::ILevelAnalyticsDataProvider> _levelData;
};

}  // namespace Analytics::Payloads
