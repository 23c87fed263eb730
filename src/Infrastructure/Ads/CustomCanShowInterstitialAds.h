/*
 * Declares the show rule for interstitials, which combines the profile, the ads clock, the saved
 * ads data, the config and the player level into one yes or no. AdsType tells which kind of ad the
 * rule answers for, and CanShow gives the verdict. The object keeps no result between calls, so a
 * change in any source counts from the next question on.
 */
#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/Data/IAdsDataContainer.h"
#include "packages/ads/Data/IPlayerLevelProvider.h"
#include "packages/ads/Services/IAdsClock.h"
#include "packages/ads/ShowRules/ICanShowAdsProvider.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::Ads {

/// Interstitials for a player with ads, once the next-interstitial time has come (on the
/// clock the presenters write it with) and from the configured start level on.
class CustomCanShowInterstitialAds final : public ::Ads::ShowRules::ICanShowAdsProvider {
public:
    using Inject =
        di::Args<std::shared_ptr<::Ads::Data::IAdsDataContainer>, std::shared_ptr<::Ads::Configs::IAdsConfigProvider>,
                 std::shared_ptr<::Ads::Data::IPlayerLevelProvider>, std::shared_ptr<::Ads::Services::IAdsClock>,
                 std::shared_ptr<UserProfile::ExtendedUserProfile>>;
    // Throws std::invalid_argument when any pointer is null, which lets CanShow use them
    // unchecked.
    CustomCanShowInterstitialAds(std::shared_ptr<::Ads::Data::IAdsDataContainer> adsData,
                                 std::shared_ptr<::Ads::Configs::IAdsConfigProvider> config,
                                 std::shared_ptr<::Ads::Data::IPlayerLevelProvider> playerLevel,
                                 std::shared_ptr<::Ads::Services::IAdsClock> clock,
                                 std::shared_ptr<UserProfile::ExtendedUserProfile> profile);

    ::Ads::Enums::AdsType AdsType() const override { return ::Ads::Enums::AdsType::Interstitial; }
    // The placement is ignored: every placement gets the same answer.
    bool CanShow(const std::string& placement) override;
    // Nothing to release: the rule subscribes to nothing.
    void Dispose() override {}

private:
    // Gives the earliest time for the next interstitial, in the clock's seconds.
    std::shared_ptr<::Ads::Data::IAdsDataContainer> _adsData;
    std::shared_ptr<::Ads::Configs::IAdsConfigProvider> _adsConfigProvider;
    // Zero-based; CanShow adds one before comparing.
    std::shared_ptr<::Ads::Data::IPlayerLevelProvider> _playerLevelProvider;
    std::shared_ptr<::Ads::Services::IAdsClock> _clock;
    std::shared_ptr<UserProfile::ExtendedUserProfile> _userProfile;
};

}  // namespace Infrastructure::Ads
