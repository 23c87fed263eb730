/*
 * Asks the default show rules directly, before and after loading, and moves the test clock and the
 * config to see the interstitial rule change its answer.
 */
#include "AdsWorld.h"

#include "packages/ads/ShowRules/DefaultCanShowBannerAds.h"
#include "packages/ads/ShowRules/DefaultCanShowInterstitialAds.h"
#include "packages/ads/ShowRules/DefaultCanShowRewardedAds.h"

#include <gtest/gtest.h>

namespace {

using Tests::Ads::AdsWorld;

template <class TRule>
std::shared_ptr<TRule> Make(AdsWorld& w) {
    // The rules are not bound in AdsWorld, so the container builds them on request and fills in
    // their dependencies.
    return w.container.Instantiate<TRule>();
}

TEST(DefaultShowRules, AskTheUnitsAndTheInterstitialTimer) {
    AdsWorld w;
    auto rewarded = Make<Ads::ShowRules::DefaultCanShowRewardedAds>(w);
    auto inter = Make<Ads::ShowRules::DefaultCanShowInterstitialAds>(w);
    auto banner = Make<Ads::ShowRules::DefaultCanShowBannerAds>(w);
    EXPECT_FALSE(rewarded->CanShow("result"));
    // Asking has a side effect: a refused rewarded show sends an event.
    ASSERT_EQ(w.analytics->Lines(), std::vector<std::string>{"video_ads_available:not_available"});
    EXPECT_FALSE(banner->CanShow("lobby"));
    w.StartAndLoad();
    w.loop.Step(3);
    EXPECT_TRUE(rewarded->CanShow("result"));
    EXPECT_TRUE(banner->CanShow("lobby"));
    EXPECT_FALSE(inter->CanShow("level_end")) << "the first interstitial waits 30 s";
    // Exactly 30 seconds is enough, so the limit is inclusive.
    w.clock->now += 30;
    EXPECT_TRUE(inter->CanShow("level_end"));
    w.config->adsStartedLevel = 1;
    EXPECT_FALSE(inter->CanShow("level_end"));
}

}  // namespace
