/*
 * Tests the rules that allow or refuse an ad and the decorator that applies them in front of the
 * ads service. What a request gets depends on the no-ads flag, on the rule for its ad type and on
 * whether the inner service has an ad ready, and the answer comes on the next frame. A test first
 * sets the profile, config, data or readiness through Rules, then builds the rule or decorator
 * and, where an answer is expected, steps the loop.
 */
#include "Infrastructure/Ads/AdsServiceDecorator.h"
#include "Infrastructure/Ads/CustomCanShowInterstitialAds.h"
#include "Infrastructure/Ads/CustomCanShowRewardedAds.h"
#include "Infrastructure/Ads/PlayerLevelProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/ads/Configs/AdsConfigProvider.h"
#include "packages/ads/Data/AdsDataContainer.h"
#include "packages/ads/ShowRules/CanShowAdsService.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestDoubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Infrastructure::Ads::AdsServiceDecorator;
using Infrastructure::UserProfile::ExtendedUserProfile;

class FixedClock final : public Ads::Services::IAdsClock {
public:
    int64_t UtcNowSeconds() const override { return now; }
    int64_t now = 1000;
};

// Counts what reaches the service behind the decorator.
class CountingAds final : public Tests::AdsServiceBase {
public:
    // The count goes up inside the call while the answer waits a frame. Requests that get here are
    // answered with true, so a false answer in a test must come from the decorator.
    void ShowRewarded(const std::string&, std::function<void(bool)> onResult) override {
        ++rewarded;
        Ads::Common::CallNextFrame(std::move(onResult), true);
    }
    void ShowBanner(const std::string&, std::function<void(bool)> onResult) override {
        ++banners;
        Ads::Common::CallNextFrame(std::move(onResult), true);
    }
    bool IsRewardedReady() const override { return ready; }
    bool IsBannerReady() const override { return ready; }
    int rewarded = 0, banners = 0;
    bool ready = true;
};

// The shared objects behind one rule or decorator, made afresh for each case so that none leaks
// into the next. The loop is the first member, so it is in place before the others and outlives
// them; the next-frame answers run from its Step.
struct Rules {
    Tests::FrameLoop loop;
    std::shared_ptr<ExtendedUserProfile> profile =
        std::make_shared<ExtendedUserProfile>(Tests::FreshData(), [] { return 0; });
    std::shared_ptr<Ads::Configs::AdsModuleConfig> config = std::make_shared<Ads::Configs::AdsModuleConfig>();
    std::shared_ptr<Ads::Data::AdsDataContainer> data = std::make_shared<Ads::Data::AdsDataContainer>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<CountingAds> inner = std::make_shared<CountingAds>();

    // Builds a new rule at each call over the same data, config, clock and profile, so a test sets
    // those up before calling it.
    std::shared_ptr<Infrastructure::Ads::CustomCanShowInterstitialAds> Interstitial() {
        return std::make_shared<Infrastructure::Ads::CustomCanShowInterstitialAds>(
            data, std::make_shared<Ads::Configs::AdsConfigProvider>(config),
            std::make_shared<Infrastructure::Ads::PlayerLevelProvider>(), clock, profile);
    }
    // Rules are given for interstitial and rewarded ads and none for banners, which the banner
    // test below relies on.
    AdsServiceDecorator Decorator() {
        std::vector<std::shared_ptr<Ads::ShowRules::ICanShowAdsProvider>> providers{
            Interstitial(), std::make_shared<Infrastructure::Ads::CustomCanShowRewardedAds>(profile)};
        return AdsServiceDecorator(inner, std::make_shared<Ads::ShowRules::CanShowAdsService>(providers), profile);
    }
};

// The clock stands at 1000 and the limit is inclusive: a next show at 1000 is allowed, one at 1001
// is not. The time of -5'000'000'000 doesn't fit in 32 bits, so it would go wrong if the times
// were narrowed. In the start level and no-ads cases the time has long been reached, so the level
// or the flag alone causes the refusal.
TEST(CustomCanShowInterstitialAds, WaitsForTheTimeAndTheStartLevel) {
    struct Case {
        const char* name;
        int64_t nextShow;
        int32_t startLevel;
        bool noAds;
        bool expected;
    };
    const std::vector<Case> cases{
        {"time reached", 1000, 0, false, true},
        {"time not reached", 1001, 0, false, false},
        {"long past, past 2038 too", -5'000'000'000, 0, false, true},
        {"start level 1 refuses with the level at 0", 0, 1, false, false},
        {"no-ads player", 0, 0, true, false},
    };
    for (const auto& c : cases) {
        Rules r;
        r.data->SetNextInterTime(c.nextShow);
        r.config->adsStartedLevel = c.startLevel;
        if (c.noAds) r.profile->SetNoAds();
        EXPECT_EQ(r.Interstitial()->CanShow("level_end"), c.expected) << c.name;
    }
}

// The flag wins over readiness: a no-ads player gets true with nothing loaded, and the inner
// service isn't called. For other players the same empty service gives false, again without a
// call. Only the first case reaches the inner service, once.
TEST(AdsServiceDecorator, DecidesByTheFlagAndTheRulesAnsweringOnTheNextFrame) {
    struct Case {
        const char* name;
        bool noAds;
        bool ready;
        bool answer;
        int reachesInner;
    };
    const std::vector<Case> cases{
        {"shown", false, true, true, 1},
        {"nothing loaded", false, false, false, 0},
        {"no-ads player", true, false, true, 0},
    };
    for (const auto& c : cases) {
        Rules r;
        if (c.noAds) r.profile->SetNoAds();
        r.inner->ready = c.ready;
        auto decorator = r.Decorator();
        std::optional<bool> answer;
        decorator.ShowRewarded("result", [&](bool a) { answer = a; });
        // Checks that the optional is still empty, which differs from an answer of false.
        EXPECT_FALSE(answer) << c.name << ": never inside the call";
        r.loop.Step();
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(r.inner->rewarded, c.reachesInner) << c.name;
    }
}

// The inner service reports a banner as ready, so the refusal comes from the missing rule and not
// from a lack of ads.
TEST(AdsServiceDecorator, RefusesEveryBannerAndSaysNoRuleIsBound) {
    Rules r;
    // Capturing starts before the request, so the line logged while the rules are asked is caught.
    Tests::LogCapture log;
    auto decorator = r.Decorator();
    std::optional<bool> answer;
    decorator.ShowBanner("lobby", [&](bool a) { answer = a; });
    r.loop.Step();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(r.inner->banners, 0);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Can't find provider for ads type: Banner")));
}

TEST(AdsServiceDecorator, PassesTheServicesShowAndHideEventsOn) {
    Rules r;
    auto decorator = r.Decorator();
    int shows = 0;
    auto s = decorator.OnShowRewarded.Subscribe([&] { ++shows; });
    // Initialize links the decorator to the inner service's events and Dispose cuts the link. Of
    // the two raises below, the first is passed on and the second, after Dispose, is not, so the
    // count ends at 1.
    decorator.Initialize("id");
    r.inner->OnShowRewarded();
    decorator.Dispose();
    r.inner->OnShowRewarded();
    EXPECT_EQ(shows, 1);
}

}  // namespace
