#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Shop::Commands {

/// Turns the ads off for good.
class AddNoAdsCommand final {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit AddNoAdsCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    /// Sets the no-ads flag, then raises OnNoAdsGranted.
    void Execute();
    core::Event<>& OnNoAdsGranted() { return _onNoAdsGranted; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    core::Event<> _onNoAdsGranted;
};

}  // namespace Meta::Shop::Commands
