#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Outcome = sdk::StandInMediationSdk::ShowOutcome;
using sdk::AdFormat;

// Every callback as "<frame>:<name>", in order.
struct Recorder {
    std::vector<std::string> lines;
    std::vector<core::Subscription> subs;
    // Raised by World::Steps before the loop runs, so callbacks of the first step carry 1.
    int frame = 0;
    // The handlers keep a pointer to this recorder, so it must not move or be copied once it
    // watches.
    void Watch(sdk::MediationCallbacks& c) {
        // Builds a handler for the callbacks that share the ad signature. The inner lambda keeps
        // only the name pointer, which is fine for the string literals passed here.
        auto ad = [this](const char* name) { return [this, name](std::string, sdk::AdInfo) { Add(name); }; };
        subs.push_back(c.OnSdkInitialized.Subscribe([this](sdk::SdkConfiguration) { Add("init"); }));
        subs.push_back(c.OnRewardedAdLoaded.Subscribe(ad("loaded")));
        subs.push_back(c.OnRewardedAdLoadFailed.Subscribe([this](std::string, sdk::ErrorInfo) { Add("load failed"); }));
        subs.push_back(c.OnRewardedAdDisplayed.Subscribe(ad("displayed")));
        subs.push_back(c.OnRewardedAdClicked.Subscribe(ad("clicked")));
        subs.push_back(
            c.OnRewardedAdReceivedReward.Subscribe([this](std::string, sdk::Reward, sdk::AdInfo) { Add("reward"); }));
        subs.push_back(c.OnRewardedAdHidden.Subscribe(ad("hidden")));
        subs.push_back(c.OnRewardedAdFailedToDisplay.Subscribe(
            [this](std::string, sdk::ErrorInfo, sdk::AdInfo) { Add("display failed"); }));
    }
    void Add(const char* name) { lines.push_back(std::to_string(frame) + ":" + name); }
};

// Order matters: loop is built before the SDK and outlives it, and rec comes last so its
// subscriptions end before the SDK whose callbacks they listen to.
struct World {
    Tests::FrameLoop loop;
    std::shared_ptr<sdk::StandInReachability> reachability = std::make_shared<sdk::StandInReachability>();
    sdk::StandInMediationSdk sdk{reachability};
    Recorder rec;
    World() { rec.Watch(sdk.Callbacks()); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            ++rec.frame;
            loop.Step();
        }
    }
};

TEST(StandInMediationSdk, AnswersOnLaterFramesOnePerLoadAndInOrderPerShow) {
    const std::vector<std::pair<Outcome, std::vector<std::string>>> cases{
        {Outcome::FailToDisplay, {"4:display failed"}},
        {Outcome::Cancel, {"4:displayed", "5:hidden"}},
        {Outcome::Complete, {"4:displayed", "5:reward", "6:hidden"}},
        {Outcome::ClickThenComplete, {"4:displayed", "5:clicked", "6:reward", "7:hidden"}},
    };
    for (const auto& [outcome, expected] : cases) {
        World w;
        w.sdk.SetSdkKey("secret");
        w.sdk.InitializeSdk();
        w.Steps(1);
        w.sdk.LoadRewardedAd("unit");
        EXPECT_EQ(w.rec.lines, (std::vector<std::string>{"1:init"})) << "never inside the call";
        // The load answers on frame 2; frame 3 is left idle so that a second answer would show up
        // in the list. The show therefore begins after frame 3 and first answers on frame 4.
        w.Steps(2);
        w.sdk.ScriptShow(AdFormat::Rewarded, outcome);
        w.sdk.ShowRewardedAd("unit", {}, {});
        // The longest script ends on frame 7, so running to frame 13 also catches callbacks that
        // come too often.
        w.Steps(10);
        std::vector<std::string> all{"1:init", "2:loaded"};
        all.insert(all.end(), expected.begin(), expected.end());
        EXPECT_EQ(w.rec.lines, all);
        EXPECT_FALSE(w.sdk.IsLoaded("unit")) << "a shown ad is used up";
    }
}

// Three failures with three causes, one per frame: a load without a network, a show with nothing
// loaded, and a load with the network back but a fill rate of zero.
TEST(StandInMediationSdk, FailsLoadsOfflineAndShowsWithoutAnAd) {
    World w;
    w.sdk.InitializeSdk();
    w.Steps(1);
    w.reachability->SetInternetReachability(sdk::NetworkReachability::NotReachable);
    w.sdk.LoadRewardedAd("unit");
    w.Steps(1);
    w.sdk.ShowRewardedAd("unit", {}, {});
    w.Steps(1);
    w.sdk.SetFillRate(0.0);
    // With the network restored, only the fill rate can make the next load fail.
    w.reachability->SetInternetReachability(sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
    w.sdk.LoadRewardedAd("unit");
    w.Steps(1);
    EXPECT_EQ(w.rec.lines, (std::vector<std::string>{"1:init", "2:load failed", "3:display failed", "4:load failed"}));
}

TEST(StandInMediationSdk, AViewerDecidesAnUnscriptedVideo) {
    for (bool watched : {true, false}) {
        World w;
        std::function<void(bool)> finish;
        // The viewer just stores the done callback, which leaves the video open until the test
        // calls it.
        w.sdk.SetViewer([&](AdFormat, std::function<void(bool)> done) { finish = std::move(done); });
        w.sdk.InitializeSdk();
        w.Steps(1);
        w.sdk.LoadRewardedAd("unit");
        w.Steps(1);
        w.sdk.ShowRewardedAd("unit", {}, {});
        w.Steps(5);
        // Has to stop the test here, because calling an empty std::function throws.
        ASSERT_TRUE(finish);
        EXPECT_EQ(w.rec.lines.back(), "3:displayed") << "the video plays until the player ends it";
        // Called after frame 7, so the answers begin on frame 8: reward then hidden if watched,
        // hidden alone if not.
        finish(watched);
        w.Steps(3);
        if (watched)
            EXPECT_EQ(w.rec.lines,
                      (std::vector<std::string>{"1:init", "2:loaded", "3:displayed", "8:reward", "9:hidden"}));
        else
            EXPECT_EQ(w.rec.lines, (std::vector<std::string>{"1:init", "2:loaded", "3:displayed", "8:hidden"}));
    }
}

TEST(StandInMediationSdk, NeverLogsItsKey) {
    // Capturing begins before the World exists, so lines logged while it is built are searched
    // too.
    Tests::LogCapture log;
    World w;
    w.sdk.SetSdkKey("top-secret-key");
    w.sdk.InitializeSdk();
    w.Steps(2);
    EXPECT_TRUE(w.sdk.HasSdkKey());
    // With an empty log the loop below would pass without checking anything.
    EXPECT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("top-secret-key")));
}

}  // namespace
