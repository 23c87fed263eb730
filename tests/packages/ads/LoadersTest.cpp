/*
 * Checks when the ads loaders ask for an ad again: after failed loads with growing delays, after
 * an ad is closed, and not at all before start or for a disabled format. Load results are scripted
 * in advance or made to fail by going offline, and the tests then count load requests while
 * stepping the loop.
 */
#include "AdsWorld.h"

#include "packages/ads/Loaders/RetryHelper.h"

#include <gtest/gtest.h>

namespace {

using Tests::Ads::AdsWorld;
using Format = sdk::AdFormat;

TEST(RetryHelper, BacksOffInSecondsUpToACap) {
    // The delay is 2 to the power of the failures, in seconds, with at most 64: 3 failures give
    // 8000 ms, 6 give 64000, and 40 stay there instead of growing or overflowing.
    const std::vector<std::pair<int, int64_t>> cases{{1, 2000},  {2, 4000},  {3, 8000},  {5, 32000},
                                                     {6, 64000}, {7, 64000}, {40, 64000}};
    for (const auto& [failures, millis] : cases) {
        Ads::Loaders::RetryHelper helper;
        for (int i = 0; i < failures; ++i) helper.UpRetryCounter();
        EXPECT_EQ(helper.GetRetryDelayInMillis(), millis) << failures << " failures";
    }
    Ads::Loaders::RetryHelper helper;
    helper.UpRetryCounter();
    helper.ResetRetryCounter();
    helper.UpRetryCounter();
    EXPECT_EQ(helper.GetRetryDelayInMillis(), 2000) << "a success starts the back-off over";
}

// Lets the last load fail (a frame), then steps a second at a time and returns how many
// seconds passed until the next load.
int SecondsUntilNextLoad(AdsWorld& w, Format format) {
    // Read before the step below, so a load made in that very frame would count as 0 seconds.
    const int before = w.Sdk().LoadRequests(format);
    w.loop.Step();
    int seconds = 0;
    // The limit of 200 ends the loop if no load comes; it lies well above the 64 second cap, so
    // the result cannot pass for a real delay.
    while (w.Sdk().LoadRequests(format) == before && seconds < 200) {
        w.loop.Loop().Step(1, 1.f);
        ++seconds;
    }
    return seconds;
}

TEST(AdsLoaders, RetryFailedLoadsAfterGrowingDelaysResetOnSuccess) {
    AdsWorld w;
    // Results are used up in order, one per load: loads 1 to 3 fail, 4 fills, and 5, made after
    // the ad is closed, fails.
    for (int i = 0; i < 3; ++i) w.Sdk().ScriptLoad(Format::Rewarded, false);
    w.Sdk().ScriptLoad(Format::Rewarded, true);
    w.Sdk().ScriptLoad(Format::Rewarded, false);
    w.Service().Initialize("player-1");
    w.loop.StepUntil([&] { return w.Sdk().LoadRequests(Format::Rewarded) == 1; });
    // Each failed load answers a frame later; the retry waits 2, 4, then 8 seconds.
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Rewarded), 2);
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Rewarded), 4);
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Rewarded), 8);
    w.loop.Step(2);
    ASSERT_TRUE(w.Service().IsRewardedReady());
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Rewarded), 4);

    // Shown and closed: the next load fails, and its retry starts again at 2 s.
    w.Sdk().ScriptShow(Format::Rewarded, sdk::StandInMediationSdk::ShowOutcome::Cancel);
    w.Service().ShowRewarded("result", {});
    w.loop.StepUntil([&] { return w.Sdk().LoadRequests(Format::Rewarded) == 5; });
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Rewarded), 2);
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Interstitial), 1) << "each format counts its own failures";
}

TEST(AdsLoaders, NothingLoadsBeforeStartNorForADisabledFormat) {
    AdsWorld w;
    w.config->bannerModuleEnabled = false;
    // Ten steps without Initialize, to show that building the container alone starts no load.
    w.loop.Step(10);
    for (auto format : {Format::Interstitial, Format::Rewarded, Format::Banner})
        EXPECT_EQ(w.Sdk().LoadRequests(format), 0);
    EXPECT_FALSE(w.Service().IsRewardedReady());
    w.StartAndLoad();
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Rewarded), 1);
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Interstitial), 1);
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Banner), 0);
    EXPECT_TRUE(w.Sdk().DeliversOnMainThread());
    EXPECT_EQ(w.Sdk().UserId(), "player-1");
}

TEST(AdsLoaders, AdsReadyIsFalseAfterHiddenUntilTheNextLoad) {
    AdsWorld w;
    w.StartAndLoad();
    w.Sdk().ScriptShow(Format::Interstitial, sdk::StandInMediationSdk::ShowOutcome::Complete);
    bool closed = false;
    w.Service().ShowInterstitial("level_end", [&](bool) { closed = true; });
    EXPECT_TRUE(w.Service().IsInterReady()) << "showing does not clear the flag";
    w.loop.StepUntil([&] { return closed; });
    EXPECT_FALSE(w.Service().IsInterReady());
    // One step after the close is enough for the replacement ad to arrive.
    w.loop.Step();
    EXPECT_TRUE(w.Service().IsInterReady()) << "the next load filled";
}

TEST(AdsLoaders, AFailedBannerReloadsAfterADelayNotAtOnce) {
    AdsWorld w;
    w.reachability->SetInternetReachability(sdk::NetworkReachability::NotReachable);
    w.Service().Initialize("player-1");
    w.loop.StepUntil([&] { return w.Sdk().LoadRequests(Format::Banner) == 1; });
    w.loop.Step(30);
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Banner), 1) << "half a second offline asks no more";
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Banner), 2);
    w.loop.Step();
    // Back online only after the second load has failed. The pending retry still waits its full 4
    // seconds; the returning connection does not shorten it.
    w.reachability->SetInternetReachability(sdk::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(SecondsUntilNextLoad(w, Format::Banner), 4);
    w.loop.Step(2);
    EXPECT_TRUE(w.Service().IsBannerReady());
}

}  // namespace
