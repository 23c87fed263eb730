#pragma once

#include "packages/analytics/Services/IAnalyticsDataProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Analytics::Services {

/// The statistics SDK's first-launch answer, from the profile.
class FirstSessionDetector final : public IAnalyticsDataProvider {
public:
    using Interfaces = di::Interfaces<IAnalyticsDataProvider>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    explicit FirstSessionDetector(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    /// True at the first read for a profile that was never launched.
    bool IsFirstLaunch() override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Analytics::Services
