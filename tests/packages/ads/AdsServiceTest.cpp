#include "AdsWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Tests::Ads::AdsWorld;
using Format = sdk::AdFormat;
using Outcome = sdk::StandInMediationSdk::ShowOutcome;
using Lines = std::vector<std::string>;

struct RewardedCase {
    const char* name;
    Outcome outcome;
    bool answer;
    // Expected "name:result" lines in sending order; the comparison is exact, so an extra event
    // fails too.
    Lines events;
};

TEST(RewardedPresenter, EachOutcomeGivesItsAnswerAndEvents) {
    const std::vector<RewardedCase> cases{
        {"display failure", Outcome::FailToDisplay, false, {"video_ads_available:success", "video_ads_started:fail"}},
        {"closed early",
         Outcome::Cancel,
         false,
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:canceled"}},
        {"rewarded",
         Outcome::Complete,
         true,
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:watched"}},
        {"clicked, then rewarded",
         Outcome::ClickThenComplete,
         true,
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:clicked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps the events and scripted outcomes of the previous one out of
        // the counts.
        AdsWorld w;
        w.StartAndLoad();
        int shows = 0, hides = 0;
        auto s1 = w.Service().OnShowRewarded.Subscribe([&] { ++shows; });
        auto s2 = w.Service().OnHideRewarded.Subscribe([&] { ++hides; });
        w.Sdk().ScriptShow(Format::Rewarded, c.outcome);
        std::optional<bool> answer;
        w.Service().ShowRewarded("skip_talent", [&](bool watched) {
            answer = watched;
            EXPECT_EQ(hides, 0) << "the caller hears first, then the hide event";
        });
        EXPECT_FALSE(answer) << "never inside the call";
        w.loop.StepUntil([&] { return answer.has_value(); });
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.answer);
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(w.analytics->Lines(), c.events);
        for (const auto& e : w.analytics->events) {
            EXPECT_EQ(e.Parameters["placement"], "skip_talent");
            EXPECT_EQ(e.Parameters["ad_type"], "rewarded");
            EXPECT_EQ(e.Parameters["connection"], "1");
            EXPECT_FALSE(e.SendBuffer);
        }
    }
}

TEST(RewardedPresenter, WatchPayloadCarriesTheLevelAndAWatchPushesTheInterstitialBack) {
    AdsWorld w;
    w.StartAndLoad();
    EXPECT_EQ(w.Data().NextShowInterTime(), w.clock->now + 30) << "the first interstitial waits";
    // Moves the clock far past the first wait, so that the new time, now + 90, cannot be mistaken
    // for the old one, start + 30.
    w.clock->now += 1000;
    w.Sdk().ScriptShow(Format::Rewarded, Outcome::Complete);
    bool done = false;
    w.Service().ShowRewarded("result", [&](bool) { done = true; });
    w.loop.StepUntil([&] { return done; });
    EXPECT_EQ(w.Data().NextShowInterTime(), w.clock->now + 90);
    const auto& watch = w.analytics->events.back();
    // Compared as text, so the order of the members counts as well. ThirdLevel reports 2 and the
    // payload says 3: levels are counted from one here.
    EXPECT_EQ(watch.Parameters.dump(),
              R"({"level_number":3,"level_count":1,"level_random":false,"ad_type":"rewarded","placement":"result",)"
              R"("connection":"1","result":"watched"})");
}

TEST(InterstitialPresenter, ClosingAnswersTrueAndMovesTheTimer) {
    AdsWorld w;
    w.StartAndLoad();
    w.Sdk().ScriptShow(Format::Interstitial, Outcome::ClickThenComplete);
    std::optional<bool> answer;
    w.Service().ShowInterstitial("level_end", [&](bool shown) { answer = shown; });
    w.loop.StepUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(w.analytics->Lines(),
              (Lines{"inter_ads_available:success", "inter_ads_started:start", "inter_ads_watch:clicked"}));
    EXPECT_EQ(w.Data().NextShowInterTime(), w.clock->now + 90);
    // The reset counts from the present moment and replaces the pending time: 90 seconds shrink to
    // 45, they do not add up to 135.
    w.Service().ResetAdsTimer();
    EXPECT_EQ(w.Data().NextShowInterTime(), w.clock->now + 45);
}

TEST(BannerPresenter, AShowSendsTheBannerWatchUnderItsOwnName) {
    AdsWorld w;
    w.Service().Initialize("player-1");
    w.loop.StepUntil([&] { return w.Service().IsBannerReady(); });
    bool answered = false;
    w.Service().ShowBanner("lobby", [&](bool) { answered = true; });
    // Checked before the loop steps: the banner is already up when the call returns.
    EXPECT_TRUE(w.Sdk().IsBannerShown("banner"));
    w.Sdk().ClickBanner("banner");
    w.loop.Step(2);
    EXPECT_EQ(w.analytics->Lines(), (Lines{"banner_ads_watch:watched", "banner_ads_watch:clicked"}));
    EXPECT_EQ(w.analytics->events[0].Parameters["ad_type"], "banner");
    EXPECT_FALSE(answered) << "a banner is never answered true";
}

TEST(AdsService, RequestsBeforeStartAnswerFalseWithoutEvents) {
    AdsWorld w;
    int shows = 0;
    auto s = w.Service().OnShowRewarded.Subscribe([&] { ++shows; });
    std::optional<bool> rewarded, inter;
    w.Service().ShowRewarded("result", [&](bool r) { rewarded = r; });
    w.Service().ShowInterstitial("level_end", [&](bool r) { inter = r; });
    EXPECT_FALSE(rewarded) << "never inside the call";
    // One step is enough to deliver both refusals.
    w.loop.Step();
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(inter, false);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(w.analytics->events.empty());
    // The refusal is made before the mediation layer, which sees no show request.
    EXPECT_EQ(w.Sdk().ShowRequests(Format::Rewarded), 0);
}

TEST(AdsService, ASecondRequestDuringAnAdIsRefusedAndTheFirstStillAnswered) {
    AdsWorld w;
    w.StartAndLoad();
    w.Sdk().ScriptShow(Format::Rewarded, Outcome::Complete);
    std::optional<bool> first, second;
    w.Service().ShowRewarded("result", [&](bool r) { first = r; });
    w.Service().ShowRewarded("result", [&](bool r) { second = r; });
    w.loop.StepUntil([&] { return first.has_value(); });
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, false);
    EXPECT_EQ(w.Sdk().ShowRequests(Format::Rewarded), 1);
}

TEST(AdsService, OfflineTheConnectionReadsZeroAndNothingLoads) {
    AdsWorld w;
    // Set before Initialize so that the first load already fails.
    w.reachability->SetInternetReachability(sdk::NetworkReachability::NotReachable);
    w.Service().Initialize("player-1");
    w.loop.Step(30);
    EXPECT_FALSE(w.Service().IsRewardedReady());
    EXPECT_EQ(w.container.Resolve<Ads::Analytics::AnalyticsHelper>()->Connection(), "0");
    w.Service().Dispose();
    // The one load made so far has failed and left a retry waiting, which Dispose has to cancel.
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Rewarded), 1);
    // 600 steps of one second reach far beyond the longest back-off of 64 seconds, so a surviving
    // retry would show.
    w.loop.Loop().Step(600, 1.f);
    EXPECT_EQ(w.Sdk().LoadRequests(Format::Rewarded), 1) << "a stopped service retries nothing";
}

TEST(AdsService, RevenueReportsAreTaggedByFormat) {
    AdsWorld w;
    w.StartAndLoad();
    std::vector<Ads::Enums::AdTypeId> tags;
    auto s = w.Service().OnAdRevenuePaid.Subscribe(
        [&](Ads::Enums::AdTypeId type, std::string unit, sdk::AdInfo) { tags.push_back(type); });
    bool done = false;
    w.Service().ShowRewarded("result", [&](bool) { done = true; });
    w.loop.StepUntil([&] { return done; });
    // The whole list is compared, so a second report or one tagged with another format fails.
    EXPECT_EQ(tags, std::vector<Ads::Enums::AdTypeId>{Ads::Enums::AdTypeId::Rewarded});
}

}  // namespace
