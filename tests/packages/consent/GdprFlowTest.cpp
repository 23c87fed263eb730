/*
 * Drives GdprService from its start to the end of the task and records in which frame, and with
 * which user id, statistics, ads and attribution begin. FlowWorld extends ConsentWorld with a
 * profile, a configuration, an identity and recording doubles, and Service() wires them together
 * on first use, so a test changes these before calling it. RunWithGdpr starts the flow, and Run
 * then steps frames, pressing accept where asked. Waits are measured in frames at sixty to the
 * second, so three seconds appear as 180, with a small tolerance.
 */
#include "ConsentWorld.h"
#include "tests/support/AdsServiceDoubles.h"
#include "packages/analytics/Services/AnalyticsService.h"
#include "packages/consent/Attribution/AttributionInitializer.h"
#include "packages/consent/Attribution/AttributionPreInitCommand.h"
#include "packages/consent/Attribution/MockAttributionPostInitCommand.h"
#include "packages/consent/Gdpr/GdprService.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DiskFileSystem.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Attribution/StandInAttributionSdk.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace UCM::Gdpr;
using Ostrel::Application::Identity::IdentityResult;
using Tests::ConsentWorld;

/// A statistics network that notes when and with what it was started.
class RecordingNetwork : public Analytics::Services::IAnalyticsNetwork {
public:
    // Unset means never started, which is not the same as started with an empty id.
    std::optional<std::string> appId;
    // Stays at -1 until Init runs; a later Init overwrites it.
    int initFrame = -1;
    void Init(const std::string& id) override {
        appId = id;
        initFrame = engine::Time::FrameCount();
    }
    // Goes through the other overload with an empty id, so a start without an id is recorded too.
    void Init() override { Init(std::string()); }
    void Track(const std::string&, const nlohmann::ordered_json&, bool) override {}
    void OnAppPause(bool) override {}
};

/// Ads that note the frame of their start and of the consent they were given.
class RecordingAds : public Tests::AdsServiceBase {
public:
    int initFrame = -1;
    int consentFrame = -1;
    void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
    void SetHasUserConsent(bool consent) override {
        consentFrame = engine::Time::FrameCount();
        _consent = consent;
    }
    void Initialize(const std::string& id) override {
        initFrame = engine::Time::FrameCount();
        _userId = id;
        ++_initializations;
    }
    const std::optional<bool>& UserConsent() const { return _consent; }
    const std::string& UserId() const { return _userId; }
    int Initializations() const { return _initializations; }

private:
    // Three states: never told, told yes and told no. The tests tell the first from the last.
    std::optional<bool> _consent;
    std::string _userId;
    int _initializations = 0;
};

// Members are initialised in the order they are declared, so the save settings and directory
// precede the profile, and the network precedes the analytics built around it.
struct FlowWorld : Tests::ConsentWorld {
    Tests::TempDir saves;
    std::shared_ptr<SaveSystem::SerializerSettingsProvider> saveSettings =
        std::make_shared<SaveSystem::SerializerSettingsProvider>();
    std::shared_ptr<userprofile::UserProfile> profile = std::make_shared<userprofile::UserProfile>(
        std::make_shared<SaveSystem::DataContainer>(
            saveSettings, std::make_shared<SaveSystem::FileDataRepository>(
                              saveSettings, saves.Path().string(), std::make_shared<SaveSystem::DiskFileSystem>())),
        [] { return 0; });
    std::shared_ptr<GdprModuleConfig> config = std::make_shared<GdprModuleConfig>();
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
    std::shared_ptr<Analytics::Services::AnalyticsService> analytics =
        std::make_shared<Analytics::Services::AnalyticsService>(
            std::vector<std::shared_ptr<Analytics::Services::IAnalyticsNetwork>>{network},
            std::make_shared<Analytics::Configs::AnalyticsConfig>());
    std::shared_ptr<sdk::StandInAttributionSdk> attribution = std::make_shared<sdk::StandInAttributionSdk>();
    // The provider's lambda reads this when it is called, so a test can still replace it after the
    // world has been built.
    IdentityResult identity{"app-set-7", true, ""};
    std::shared_ptr<AppIdentityProvider> identityProvider =
        std::make_shared<AppIdentityProvider>([this] { return tasks::Task<IdentityResult>::FromResult(identity); });
    std::unique_ptr<GdprService> service;
    // Set by Run to the first frame in which it sees attribution started; -1 until then. Frames
    // stepped directly on the loop are not watched.
    int attributionFrame = -1;

    GdprService& Service() {
        if (service) return *service;
        auto initializer = std::make_shared<UCM::Attribution::AttributionInitializer>(
            std::make_shared<UCM::Attribution::AttributionConfig>(), attribution,
            std::make_shared<UCM::Attribution::AttributionPreInitCommand>(identityProvider, attribution),
            std::make_shared<UCM::Attribution::MockAttributionPostInitCommand>());
        // The world's unique_ptr owns the manager, so this shared pointer gets a deleter that does
        // nothing; the default one would delete the manager a second time. The service belongs to
        // the derived struct and is destroyed before the base destroys the manager.
        std::shared_ptr<UCM::UserConsentManager> shared(&Manager(), [](UCM::UserConsentManager*) {});
        auto flow = std::make_shared<GdprFlow>(config, profile, ads, shared, analytics, initializer, identityProvider);
        service = std::make_unique<GdprService>(flow, identityProvider);
        return *service;
    }
    /// Runs the flow to its end, pressing accept when the window shows; the frames it took.
    int Run(tasks::Task<bool>& run, bool accept = true) {
        // The wait ends after 3000 frames at the latest, about 50 seconds of game time, so callers
        // still have to check that the task completed before they read its result.
        return loop.StepUntil(
            [&] {
                if (accept)
                    if (auto* button = AcceptButton()) button->Press();
                // Polled ahead of the completion check, so a start in the very last frame is noted
                // as well.
                if (attribution->IsStarted() && attributionFrame < 0) attributionFrame = engine::Time::FrameCount();
                return run.IsCompleted();
            },
            3000);
    }
};

TEST(GdprFlow, WithoutConsentToAskTheServicesStartAtOnceAndAttributionThreeSecondsLater) {
    // Two separate reasons for not asking: the player accepted earlier, or the configuration turns
    // the question off. Both must lead to the same result.
    for (bool earlierAcceptance : {false, true}) {
        SCOPED_TRACE(earlierAcceptance);
        FlowWorld world;
        if (earlierAcceptance)
            world.profile->AcceptGdpr();
        else
            world.config->gdprAndroidEnabled = false;
        const int start = engine::Time::FrameCount();
        auto run = world.Service().RunWithGdpr();
        world.Run(run);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.GetResult());
        EXPECT_EQ(world.platform->Initializations(), 0) << "the consent manager is never started";
        EXPECT_FALSE(ConsentWorld::WindowShown());
        EXPECT_FALSE(world.ads->UserConsent().has_value()) << "the ads are never told about consent";
        // No tolerance here: statistics and ads have to start in the very frame in which the flow
        // was called.
        EXPECT_EQ(world.network->initFrame, start);
        EXPECT_EQ(world.ads->initFrame, start);
        EXPECT_NEAR(world.attributionFrame - start, 180, 2);
        EXPECT_EQ(world.network->appId, "app-set-7");
        EXPECT_EQ(world.ads->UserId(), "app-set-7");
        EXPECT_EQ(world.attribution->CustomerUserIdAtStart(), "app-set-7");
    }
}

TEST(GdprFlow, APlayerWhoAcceptsIsRememberedAndTheServicesStartAfterASecondWithConsent) {
    FlowWorld world;
    auto run = world.Service().RunWithGdpr();
    // Gives the window time to appear. The button is then pressed by hand, not by Run, so that the
    // frame of the answer is known exactly.
    world.loop.Step(20);
    ASSERT_TRUE(ConsentWorld::WindowShown());
    EXPECT_FALSE(world.network->appId.has_value()) << "nothing starts before the answer";
    const int accepted = engine::Time::FrameCount();
    ConsentWorld::AcceptButton()->Press();
    // Ten frames are far fewer than the sixty of the wait, so the acceptance is stored even if the
    // game closes during that second. The statistics must still be silent at this point.
    world.loop.StepUntil([&] { return world.profile->GdprAccepted(); }, 10);
    EXPECT_TRUE(world.profile->GdprAccepted()) << "set before the second's wait";
    EXPECT_FALSE(world.network->appId.has_value());
    world.Run(run);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.GetResult());
    EXPECT_EQ(world.ads->UserConsent(), std::optional<bool>(true));
    // One second is 60 frames; the wider tolerance of 4 leaves room for the frames in which the
    // answer travels through the flow.
    EXPECT_NEAR(world.network->initFrame - accepted, 60, 4);
    // Consent may arrive in the same frame as the start but not after it.
    EXPECT_GE(world.ads->initFrame, world.ads->consentFrame);
    EXPECT_EQ(world.ads->initFrame, world.network->initFrame);
    // Counted from the start of the ads, not from the answer, so attribution comes about 240
    // frames after the press.
    EXPECT_NEAR(world.attributionFrame - world.ads->initFrame, 180, 2);
    EXPECT_EQ(world.attribution->CustomerUserIdAtStart(), "app-set-7");
}

TEST(GdprFlow, WithoutAStoredAcceptanceTheFlagStaysFalseAndTheAdsAreToldSo) {
    FlowWorld world;
    world.prefs.SetInt("cons", 0);  // answered, but no consent: the window is not shown again
    auto run = world.Service().RunWithGdpr();
    // Accept is not pressed, so a window that did appear would be left unanswered.
    world.Run(run, false);
    ASSERT_TRUE(run.IsCompleted());
    // True says that the flow ran through, not that consent was given; the profile and the ads
    // below show the refusal.
    EXPECT_TRUE(run.GetResult());
    EXPECT_EQ(world.platform->Initializations(), 1);
    EXPECT_FALSE(world.profile->GdprAccepted()) << "the next start asks again";
    EXPECT_EQ(world.ads->UserConsent(), std::optional<bool>(false));
    EXPECT_EQ(world.network->appId, "app-set-7");
    EXPECT_EQ(world.ads->Initializations(), 1);
    EXPECT_TRUE(world.attribution->IsStarted());
}

TEST(GdprFlow, AFailedIdentityGivesTheEmptyStringToStatisticsAdsAndAttribution) {
    FlowWorld world;
    world.config->gdprAndroidEnabled = false;
    // The id is deliberately not empty, so the test shows that the failed result decides and not
    // the text that came with it.
    world.identity = IdentityResult(std::string("ignored"), false, "no identity");
    auto run = world.Service().RunWithGdpr();
    world.Run(run);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(world.identityProvider->Id(), "");
    // An unset optional is not equal to an empty string, so this also proves that statistics were
    // started.
    EXPECT_EQ(world.network->appId, "");
    EXPECT_EQ(world.ads->UserId(), "");
    EXPECT_TRUE(world.attribution->IsStarted());
    EXPECT_EQ(world.attribution->CustomerUserIdAtStart(), "");
}

}  // namespace
