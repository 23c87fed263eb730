/*
 * Composes the whole application and follows rewarded videos from the interface that callers
 * resolve down to the mediation SDK and the event log. Ads start with the consent step, so a test
 * that wants a video calls PassConsent first. Answers arrive through callbacks on later frames,
 * which is why the tests step the frame loop before they read a result.
 */
#include "Infrastructure/Ads/AdsServiceDecorator.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Loading/Services/ImmediateGdprService.h"
#include "packages/ads/Services/AdsService.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using ::testing::HasSubstr;

class AdsInApplication : public ::testing::Test {
protected:
    // The old path is read before the body replaces it, and Compose comes last so that the
    // services it builds see the temp folder.
    AdsInApplication() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    ~AdsInApplication() override {
        // Disposed before the path is put back, so anything written during shutdown still lands in
        // the temp folder.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }
    di::Container& App() { return project.Application(); }
    std::shared_ptr<Ads::IAdsService> AdsForCallers() { return App().Resolve<Ads::IAdsService>(); }
    // What the loading screen does before the first scene.
    void PassConsent() {
        App().Resolve<Loading::Services::ImmediateGdprService>()->RunWithGdpr().Forget();
        // Forget starts the consent task without waiting for it, so frames are stepped until a
        // video is ready.
        loop.StepUntil([&] { return AdsForCallers()->IsRewardedReady(); });
    }
    std::string EventLog() { return Tests::ReadText(_dir.Path() / "events.jsonl"); }

    // Declared before the project, so the loop is there while the project is composed and
    // disposed.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
};

TEST_F(AdsInApplication, CallersGetTheDecoratorOverTheOneAdsService) {
    auto ads = std::dynamic_pointer_cast<Infrastructure::Ads::AdsServiceDecorator>(AdsForCallers());
    ASSERT_NE(ads, nullptr);
    // Comparing addresses proves that the decorator wraps the application's own service and not a
    // second one with its own state.
    EXPECT_EQ(ads->Inner(), App().Resolve<Ads::Services::AdsService>());
    EXPECT_FALSE(App().Resolve<Ads::Services::AdsService>()->IsInitialized()) << "the consent step starts the ads";
    loop.Step(10);
    EXPECT_EQ(App().Resolve<sdk::StandInMediationSdk>()->LoadRequests(sdk::AdFormat::Rewarded), 0);
}

TEST_F(AdsInApplication, AResultVideoPlaysThroughTheMediationAndIsReported) {
    PassConsent();
    ASSERT_TRUE(AdsForCallers()->IsRewardedReady());
    // An optional tells "no answer yet" apart from an answer of false.
    std::optional<bool> watched;
    AdsForCallers()->ShowRewarded("result", [&](bool w) { watched = w; });
    loop.StepUntil([&] { return watched.has_value(); });
    EXPECT_EQ(watched, true);
    // Two more frames pass before the log is read, so events sent after the answer are in it as
    // well.
    loop.Step(2);
    const auto log = EventLog();
    // The match is on one unbroken piece of text, so the order of the parameters counts and not
    // just their values.
    EXPECT_THAT(
        log,
        HasSubstr(
            R"("event":"video_ads_available","parameters":{"ad_type":"rewarded","placement":"result","connection":"1","result":"success"})"));
    EXPECT_THAT(log, HasSubstr(R"("event":"video_ads_started")"));
    EXPECT_THAT(
        log,
        HasSubstr(
            R"("event":"video_ads_watch","parameters":{"level_number":1,"level_count":1,"level_random":false,"ad_type":"rewarded","placement":"result","connection":"1","result":"watched"})"));
}

TEST_F(AdsInApplication, ANoAdsPlayerIsRewardedOnTheNextFrameWithoutAVideoOrEvents) {
    PassConsent();
    // The flag is set after a video has loaded, so the zero shows below come from the flag and not
    // from a lack of ads.
    App().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>()->SetNoAds();
    int shows = 0;
    auto s = AdsForCallers()->OnShowRewarded.Subscribe([&] { ++shows; });
    std::optional<bool> watched;
    AdsForCallers()->ShowRewarded("skip_talent", [&](bool w) { watched = w; });
    EXPECT_FALSE(watched) << "never inside the call";
    loop.Step();
    EXPECT_EQ(watched, true);
    loop.Step(5);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(App().Resolve<sdk::StandInMediationSdk>()->ShowRequests(sdk::AdFormat::Rewarded), 0);
    EXPECT_THAT(EventLog(), ::testing::Not(HasSubstr("video_ads")));
}

TEST_F(AdsInApplication, BeforeConsentEveryRequestIsRefusedOnTheNextFrame) {
    std::optional<bool> watched;
    AdsForCallers()->ShowRewarded("result", [&](bool w) { watched = w; });
    // This checks that the optional is empty, not that the answer is false; the refusal itself is
    // the false that arrives one frame later.
    EXPECT_FALSE(watched);
    loop.Step();
    EXPECT_EQ(watched, false);
}

}  // namespace
