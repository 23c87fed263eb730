/*
 * Drives the ads adapter against the world's SDK and counts the callbacks that come out. Requests
 * go in through the adapter, and the loop is stepped before their callbacks are counted. Starting
 * twice and disposing are both exercised, since either could leave a wrong number of
 * subscriptions.
 */
#include "AdsWorld.h"

#include <gtest/gtest.h>

namespace {

using Tests::Ads::AdsWorld;

TEST(MediationAdsAdapter, StartsTheSdkWithTheKeyAndIdentityAndForwardsEachCallbackOnce) {
    AdsWorld w;
    auto adapter = w.container.Resolve<Ads::Adapter::IAdsAdapter>();
    int initialised = 0, loaded = 0;
    auto s1 = adapter->OnSdkInitialize.Subscribe([&](sdk::SdkConfiguration) { ++initialised; });
    auto s2 = adapter->OnRewardedAdLoaded.Subscribe([&](std::string unit, sdk::AdInfo) {
        EXPECT_EQ(unit, "rewarded");
        ++loaded;
    });
    adapter->Initialize("player-7");
    adapter->Initialize("player-7");  // a second start must not double the callbacks
    EXPECT_TRUE(w.Sdk().HasSdkKey());
    EXPECT_EQ(w.Sdk().UserId(), "player-7");
    EXPECT_TRUE(w.Sdk().DeliversOnMainThread());
    w.loop.Step();
    // A second set of SDK subscriptions would make this one load count twice.
    adapter->LoadRewarded("rewarded");
    w.loop.Step();
    EXPECT_EQ(initialised, 2) << "one per start";
    EXPECT_EQ(loaded, 1);
    adapter->Dispose();
    adapter->LoadRewarded("rewarded");
    w.loop.Step();
    EXPECT_EQ(loaded, 1) << "no callbacks after Dispose";
}

}  // namespace
