/*
 * Decides whether an interstitial may appear by three tests in turn: the no-ads flag, the waiting
 * time and the start level. The first test that fails ends the check with false.
 */
#include "Infrastructure/Ads/CustomCanShowInterstitialAds.h"

#include <stdexcept>
#include <utility>

namespace Infrastructure::Ads {

CustomCanShowInterstitialAds::CustomCanShowInterstitialAds(
    std::shared_ptr<::Ads::Data::IAdsDataContainer> adsData, std::shared_ptr<::Ads::Configs::IAdsConfigProvider> config,
    std::shared_ptr<::Ads::Data::IPlayerLevelProvider> playerLevel, std::shared_ptr<::Ads::Services::IAdsClock> clock,
    std::shared_ptr<UserProfile::ExtendedUserProfile> profile)
    : _adsData(std::move(adsData)), _adsConfigProvider(std::move(config)), _playerLevelProvider(std::move(playerLevel)),
      _clock(std::move(clock)), _userProfile(std::move(profile)) {
    if (!_adsData || !_adsConfigProvider || !_playerLevelProvider || !_clock || !_userProfile)
        throw std::invalid_argument(
            "CustomCanShowInterstitialAds needs the ads data, config, level, clock and profile");
}

bool CustomCanShowInterstitialAds::CanShow(const std::string&) {
    if (_userProfile->HasNoAds()) return false;
    // The exact second counts as reached: with a next time of 100, a clock at 99 refuses and one
    // at 100 passes.
    if (_clock->UtcNowSeconds() < _adsData->NextShowInterTime()) return false;
    // Level counts from 0, hence the + 1. At level 0, start level 0 passes (0 < 1) and start level
    // 1 does not (1 < 1).
    return _adsConfigProvider->GetAdsStartLevel() < _playerLevelProvider->Level() + 1;
}

}  // namespace Infrastructure::Ads
