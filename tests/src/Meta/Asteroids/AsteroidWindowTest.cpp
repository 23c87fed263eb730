/*
 * Opens the asteroid window over a working asteroid service and checks what its buttons claim,
 * what they charge and how often. WindowWorld first brings an asteroid into being; Open then
 * builds model, view and presenter and steps frames until the window is constructed. A test
 * presses the view's buttons, steps the loop while a claim runs, and reads the result from the
 * service, the player's resources and wallet, and the window service that counts hidden popups.
 * The ad outcome and the wallet are set up before Open.
 */
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/Asteroids/Models/AsteroidWindowModel.h"
#include "Meta/Asteroids/Presenters/AsteroidWindowPresenter.h"
#include "Meta/Asteroids/View/AsteroidWindowTemplate.h"
#include "Meta/Asteroids/View/AsteroidWindowView.h"
#include "tests/support/AdsServiceDoubles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "tests/src/Meta/Asteroids/AsteroidWorld.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace AsteroidsTests;

struct WindowWorld {
    // Declared first, so it is destroyed last: members go in reverse order, and the struct lets go
    // of the presenter while the loop still exists.
    Tests::FrameLoop loop;
    AsteroidWorld w;
    std::shared_ptr<Tests::RecordingWindowService> windows = std::make_shared<Tests::RecordingWindowService>();
    std::shared_ptr<Tests::ScriptedAdsService> ads = std::make_shared<Tests::ScriptedAdsService>();
    std::shared_ptr<Meta::Asteroids::Presenters::AsteroidWindowPresenter> presenter;
    Meta::Asteroids::View::AsteroidWindowView* view = nullptr;

    // Leaves an asteroid active, which the window needs before Open. PassStartDelay uses up the
    // start delay, then the jump of 1000 on the hand clock lets the next Tick spawn. The check is
    // an EXPECT because ASSERT contains a plain return and does not compile in a constructor.
    WindowWorld() {
        Meta::Asteroids::View::AsteroidWindowTemplate::Register();
        w.PassStartDelay();
        w.randoms = {0.99, 0.99};
        w.now += 1000;
        w.service->Tick();
        EXPECT_TRUE(w.service->IsAsteroidActive());
    }
    void Open() {
        auto model = std::make_shared<Meta::Asteroids::Models::AsteroidWindowModel>(
            w.service, ads, std::make_shared<Game::Items::Configs::ItemsDatabase>());
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Meta::Asteroids::View::AsteroidWindowTemplate::Path));
        view = object->GetComponent<Meta::Asteroids::View::AsteroidWindowView>();
        // The window service is passed by dereferencing the shared pointer, so `windows` must
        // outlive the presenter; it is declared earlier and therefore released later.
        presenter =
            std::make_shared<Meta::Asteroids::Presenters::AsteroidWindowPresenter>(model, view, *windows, nullptr);
        auto opening = presenter->ConstructWindow();
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }
};

TEST(AsteroidWindow, ShowsTheLoadAndThePricesAndClosingClaimsNothing) {
    WindowWorld world;
    world.Open();
    const auto* view = world.view;
    EXPECT_EQ(view->rvMultiplierText->GetText(), "x1.5");
    EXPECT_EQ(view->hardMultiplierText->GetText(), "x2");
    EXPECT_EQ(view->hardCostText->GetText(), "20");
    ASSERT_EQ(view->resources.size(), 6u);
    EXPECT_TRUE(view->resources[2]->GetGameObject()->ActiveSelf()) << "three shares, three slots";
    EXPECT_FALSE(view->resources[3]->GetGameObject()->ActiveSelf()) << "surplus slots hidden";
    // AsteroidWorld yields 100 per share unit, and stone has a share of 0.5: 100 x 0.5 = 50.
    EXPECT_EQ(view->resources[0]->countText->GetText(), "50");

    world.view->closeButton->OnClick().Invoke();
    EXPECT_TRUE(world.w.service->IsAsteroidActive()) << "the asteroid stays";
    EXPECT_EQ(world.w.Resource("stone"), 0);
}

TEST(AsteroidWindow, ARefusedHardPaymentOrAFailedVideoFallsBackToThePlainClaimAndCloses) {
    struct Case {
        const char* name;
        bool video;
    };
    // A claim ends the asteroid and closes the window, so each case builds its own world. The 19
    // hard is one short of the price of 20.
    for (const Case& c : {Case{"hard claim with 19 of 20 hard", false}, Case{"video not watched", true}}) {
        WindowWorld world;
        world.ads->SetRewardedOutcome(false);
        world.w.talents.wallet->AddCurrency(Currency::Hard, 19);
        world.Open();
        (c.video ? world.view->rvButton : world.view->hardButton)->OnClick().Invoke();
        world.loop.StepUntil([&] { return !world.w.service->IsAsteroidActive(); }, 10);
        EXPECT_FALSE(world.w.service->IsAsteroidActive()) << c.name;
        EXPECT_EQ(world.w.Resource("stone"), 50) << c.name << ": the load unmultiplied";
        EXPECT_EQ(world.w.talents.wallet->GetHardCount(), 19) << c.name << ": nothing paid";
        EXPECT_EQ(world.windows->popupsHidden, 1) << c.name << ": the window closes";

        world.view->claimButton->OnClick().Invoke();
        EXPECT_EQ(world.w.Resource("stone"), 50) << c.name << ": a closing window claims no more";
        EXPECT_EQ(world.windows->popupsHidden, 1) << c.name;
    }
}

TEST(AsteroidWindow, AWatchedVideoClaimsTheMultipliedLoad) {
    WindowWorld world;
    world.ads->SetRewardedOutcome(true);
    world.Open();
    world.view->rvButton->OnClick().Invoke();
    world.view->claimButton->OnClick().Invoke();  // ignored while the video plays
    world.loop.StepUntil([&] { return !world.w.service->IsAsteroidActive(); }, 10);
    // Had the claim press counted as well, the stone would read 50 or 125 instead.
    EXPECT_EQ(world.w.Resource("stone"), 75) << "50 x 1.5";
    EXPECT_EQ(world.windows->popupsHidden, 1);
}

}  // namespace
