/*
 * Drives the loading screen frame by frame with service doubles and checks the bar's timeline, the
 * choice of the next scene and the fallbacks when a scene or the consent step fails. The fixture
 * binds the services in SetUp; a test then registers the scenes it wants and calls StartLoading,
 * which builds, injects and initializes the screen. The registered scene builders report back
 * through the fixture's fields, which is how a test learns which scene was activated and how full
 * the bar was.
 */
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Loading/LoadingScreen.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/src/Loading/LoadingServiceDoubles.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestDoubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Loading::LoadingScreen;
using namespace Loading::Services;
using LoadingTests::ImmediateGdprService;
using LoadingTests::PendingBlockPoolsInitializer;
using UCM::Gdpr::IGdprService;
using LoadingTests::SilentVibrationController;

// The loading scene with a bar and marker, and the services the application gives it.
struct LoadingFixture : ::testing::Test {
    Tests::FrameLoop loop;
    di::Container container;
    // These three point at objects of the loading scene, which the fixture doesn't own; they must
    // not be followed once that scene is gone.
    LoadingScreen* screen = nullptr;
    engine::ui::RectTransform* bar = nullptr;
    engine::ui::RectTransform* marker = nullptr;
    std::string built;
    // Starts below any real fill, so a scene that was never built can't pass for one built at an
    // empty bar.
    float fillWhenBuilt = -1.f;
    bool withMarker = true;

    void SetUp() override {
        container.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(
            std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(Tests::FreshData(), [] { return 0; }));
        container.Bind<Infrastructure::SceneLoading::ISceneLoader>().To<Infrastructure::SceneLoading::SceneLoader>();
        InstallServices();
        container.Install<Infrastructure::Commands::CommandsInstaller>();
    }
    // Virtual so that a derived fixture can bind other doubles. It is called from SetUp and not
    // from a constructor, so the override is the one that runs.
    virtual void InstallServices() {
        container.BindInterfacesAndSelfTo<ImmediateGdprService>();
        container.BindInterfacesAndSelfTo<SilentVibrationController>();
        container.BindInterfacesAndSelfTo<PendingBlockPoolsInitializer>();
    }

    // The builder runs when the scene is activated. It copies the fill noted after the previous
    // frame instead of reading the screen, which may be on its way out by then.
    void Register(const std::string& name, int index) {
        engine::SceneManager::RegisterScene(name, index, [this, name](engine::Scene&) {
            built = name;
            fillWhenBuilt = lastFill;
        });
    }

    // The screen is created by the scene builder, so it can be injected only after LoadScene has
    // returned. Injection comes before Initialize because the screen needs its services to start
    // loading.
    void StartLoading() {
        engine::SceneManager::RegisterScene("Loading", 0, [this](engine::Scene&) {
            auto* root = engine::GameObject::Create("Bar");
            bar = engine::ui::RectTransform::Of(root);
            bar->SetSizeDelta({720.f, 36.f});
            bar->SetAnchoredPosition({-360.f, 0.f});
            auto* image = root->AddComponent<engine::ui::Image>();
            if (withMarker) {
                marker = engine::ui::RectTransform::Of(engine::GameObject::Create("Marker"));
                marker->SetSizeDelta({64.f, 64.f});
                marker->SetAnchoredPosition({0.f, 12.f});
            }
            screen = root->AddComponent<LoadingScreen>();
            screen->progress = image;
            // Stays null when the test asked for no marker.
            screen->endRect = marker;
        });
        engine::SceneManager::LoadScene("Loading");
        container.Inject(*screen);
        screen->Initialize();
    }

    // Reads through the screen, so it is valid only while the loading scene is alive.
    float Fill() const { return screen->progress->FillAmount(); }
    float lastFill = 0.f;
};

TEST_F(LoadingFixture, BarTimelineWithInstantConsentAndLoad) {
    Register("Game", 2);
    Register("Lobby", 1);
    StartLoading();
    EXPECT_EQ(container.Resolve<SilentVibrationController>()->Initializations(), 1) << "prepared when injected";
    EXPECT_EQ(Fill(), 0.f);

    std::vector<float> fills;
    // The handle turns false when the screen is destroyed, which the raw pointer can't show; the
    // loop checks it before reading the fill.
    engine::Handle<LoadingScreen> alive(screen);
    while (built.empty() && fills.size() < 300) {
        loop.Step();
        if (!alive) break;
        lastFill = Fill();
        fills.push_back(lastFill);
        if (marker) {
            // The bar starts at x = -360 and is 720 wide, and half of the 64 wide marker is taken
            // off. At a fill of 0.5 that gives 360 - 360 - 32 = -32.
            EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, 720.f * lastFill - 360.f - 32.f) << "marker rides the edge";
            EXPECT_FLOAT_EQ(marker->AnchoredPosition().y, 12.f);
        }
    }
    ASSERT_EQ(built, "Game") << "a fresh profile has not done the core gameplay tutorial";
    EXPECT_FLOAT_EQ(fillWhenBuilt, 1.f) << "no activation before the last tween ends";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never goes backwards";

    // The first tween ends at 0.33; the small tolerance allows for float rounding. Adding 1 turns
    // the index into a count of frames, about 60 for one second.
    const auto firstStepEnd = std::find_if(fills.begin(), fills.end(), [](float f) { return f >= 0.33f - 1e-4f; });
    ASSERT_NE(firstStepEnd, fills.end());
    const auto firstStepFrames = firstStepEnd - fills.begin() + 1;
    EXPECT_NEAR(static_cast<double>(firstStepFrames), 60.0, 1.0) << "the whole first second, however quick the rest";
    // Index 29 is the 30th frame, half of the first second: 0.5 cubed is 0.125, so the fill is
    // near 0.041.
    EXPECT_NEAR(fills[29], 0.33f * 0.125f, 0.02f) << "in-cubic: an eighth of the way at half time";
    const auto full = std::find_if(fills.begin(), fills.end(), [](float f) { return f >= 1.f; });
    ASSERT_NE(full, fills.end());
    // 0.3 s at 60 frames per second is 18 frames.
    EXPECT_GE(full - firstStepEnd, 18) << "0.3 s to fill up";
    EXPECT_LE(full - firstStepEnd, 18 + 4) << "the load is held within a few frames";

    EXPECT_EQ(container.Resolve<ImmediateGdprService>()->Runs(), 1);
    EXPECT_EQ(container.Resolve<PendingBlockPoolsInitializer>()->Calls(), 1);
}

TEST_F(LoadingFixture, AFirstSceneThatCannotLoadGivesWayToTheLobby) {
    Tests::LogCapture log;
    Register("Lobby", 1);  // "Game" is missing
    withMarker = false;    // and the bar works without its marker
    StartLoading();
    loop.StepUntil([&] { return !built.empty(); }, 300);
    EXPECT_EQ(built, "Lobby");
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::AllOf(::testing::HasSubstr("First scene \"Game\" failed"),
                                                                  ::testing::HasSubstr("loading \"Lobby\""))));
}

// A consent flow whose service breaks down.
class FailingGdprService : public IGdprService {
public:
    using Interfaces = di::Interfaces<IGdprService>;
    // The error travels inside the returned task instead of being thrown by the call, so the
    // screen meets it when it takes the task's result.
    tasks::Task<bool> RunWithGdpr() override {
        return tasks::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("no identity")));
    }
};

struct BrokenConsent : LoadingFixture {
    void InstallServices() override {
        container.BindInterfacesTo<FailingGdprService>();
        container.BindInterfacesAndSelfTo<SilentVibrationController>();
        container.BindInterfacesAndSelfTo<PendingBlockPoolsInitializer>();
    }
};

// With consent failing, the block pools must still be filled and Game still loaded; the text of
// the exception has to reach the log.
TEST_F(BrokenConsent, AFailingConsentStepIsLoggedAndLoadingGoesOn) {
    Tests::LogCapture log;
    Register("Game", 2);
    StartLoading();
    loop.StepUntil([&] { return !built.empty(); }, 300);
    EXPECT_EQ(built, "Game");
    EXPECT_EQ(container.Resolve<PendingBlockPoolsInitializer>()->Calls(), 1);
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Consent step failed: no identity")));
}

}  // namespace
