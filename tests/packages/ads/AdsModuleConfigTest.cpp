/*
 * Checks how the ads settings are read from JSON: given members, defaults for absent ones, errors
 * for bad ones, and test mode as a mix of setting and build kind. Two of the tests parse inline
 * text through Read, one builds the config by hand and the last loads the shipped asset.
 */
#include "packages/ads/Configs/AdsConfigProvider.h"
#include "packages/ads/Configs/AdsModuleConfig.h"
#include "platform/core/BuildInfo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Ads::Configs::AdPositionId;
using Ads::Configs::AdsConfigProvider;
using Ads::Configs::AdsModuleConfig;

AdsModuleConfig Read(const char* json) {
    return AdsModuleConfig::FromAsset(engine::DataAsset::Parse("configs/ads", json));
}

TEST(AdsModuleConfig, ReadsEveryFieldAndKeepsDefaultsForTheRest) {
    const auto c = Read(R"({"AdapterSdkKey": "k", "RewardedAdUnitId": "r", "timeBetweenInterstitials": 90,
        "adsStartedLevel": 2, "bannerPosition": "BottomCenter", "bannerBackgroundColor": [1, 0, 0, 0.5],
        "rewardedModuleEnabled": true, "VideoWatchEventName": "vw"})");
    EXPECT_EQ(c.AdapterSdkKey, "k");
    EXPECT_EQ(c.RewardedAdUnit(), "r");
    EXPECT_EQ(c.timeBetweenInterstitials, 90);
    EXPECT_EQ(c.adsStartedLevel, 2);
    EXPECT_EQ(c.bannerPosition, AdPositionId::BottomCenter);
    // The fourth number of the colour array is the alpha.
    EXPECT_FLOAT_EQ(c.bannerBackgroundColor.a, 0.5f);
    EXPECT_TRUE(c.rewardedModuleEnabled);
    EXPECT_FALSE(c.interstitialModuleEnabled);
    EXPECT_EQ(c.VideoWatchEventName, "vw");
    EXPECT_EQ(c.VideoAvailableEventName, "video_ads_available");
    EXPECT_EQ(c.InterstitialWatchEventName, "inter_ads_watch");
    EXPECT_EQ(c.BannerWatchEventName, "banner_ads_watch") << "a banner watch is no rewarded watch";
}

TEST(AdsModuleConfig, BadMembersNameTheirPointerButNeverTheKey) {
    // A key sits beside one bad member in each case: a negative time, an unknown position, and a
    // member name with the wrong letter case. The error has to point at the member without quoting
    // the key.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"AdapterSdkKey": "top-secret", "timeBeforeFirstInterstitial": -1})", "/timeBeforeFirstInterstitial"},
        {R"({"AdapterSdkKey": "top-secret", "bannerPosition": "Left"})", "/bannerPosition"},
        {R"({"AdapterSdkKey": "top-secret", "testmode": true})", "/testmode"},
    };
    for (const auto& [json, pointer] : cases) {
        try {
            Read(json);
            // Reached only when Read accepted the bad text, so a missing exception fails the test
            // too.
            ADD_FAILURE() << json;
        } catch (const engine::DataAssetError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(pointer));
            EXPECT_THAT(e.what(), ::testing::Not(::testing::HasSubstr("top-secret")));
        }
    }
}

TEST(AdsConfigProvider, TestModeOnlyInDevelopmentBuilds) {
    auto config = std::make_shared<AdsModuleConfig>();
    config->testMode = true;
    // With the setting on, the build kind decides; with it off, the answer is false in either
    // build.
    EXPECT_EQ(AdsConfigProvider(config).IsTestMode(), core::BuildInfo::IsDevelopmentBuild());
    config->testMode = false;
    EXPECT_FALSE(AdsConfigProvider(config).IsTestMode());
}

TEST(AdsModuleConfig, TheShippedAssetReads) {
    const auto c = AdsModuleConfig::Load();
    EXPECT_FALSE(c.AdapterSdkKey.empty());
    EXPECT_TRUE(c.rewardedModuleEnabled);
    EXPECT_FALSE(c.testMode);
}

}  // namespace
