/*
 * Lets rewarded videos through unless the profile has the no-ads flag. The flag is read again on
 * each call, so a change in the profile takes effect at the next request.
 */
#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/ads/ShowRules/ICanShowAdsProvider.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Infrastructure::Ads {

/// Rewarded videos for everyone but a no-ads player.
class CustomCanShowRewardedAds final : public ::Ads::ShowRules::ICanShowAdsProvider {
public:
    using Inject = di::Args<std::shared_ptr<UserProfile::ExtendedUserProfile>>;
    explicit CustomCanShowRewardedAds(std::shared_ptr<UserProfile::ExtendedUserProfile> profile)
        : _userProfile(std::move(profile)) {
        // CanShow reads the profile unchecked, so a missing one fails at construction.
        if (!_userProfile) throw std::invalid_argument("CustomCanShowRewardedAds needs the profile");
    }

    ::Ads::Enums::AdsType AdsType() const override { return ::Ads::Enums::AdsType::Rewarded; }
    // The placement plays no part. AdsServiceDecorator answers no-ads players before it asks the
    // rules.
    bool CanShow(const std::string&) override { return !_userProfile->HasNoAds(); }
    void Dispose() override {}

private:
    std::shared_ptr<UserProfile::ExtendedUserProfile> _userProfile;
};

}  // namespace Infrastructure::Ads
