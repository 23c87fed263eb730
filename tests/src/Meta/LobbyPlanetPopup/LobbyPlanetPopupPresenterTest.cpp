/*
 * Drives the planet popup through its presenter and checks what comes out in the view, the model,
 * the profile, the wallet and the recorded windows, ads and scene loads. Each scenario builds a
 * fresh PopupWorld, so no state passes from one to the next. The order inside a scenario matters:
 * profile lists, balances and config flags are set first, then the popup is opened on a planet,
 * then handlers are called. Most scenarios call the handlers directly, which also shows that the
 * presenter guards itself when a button would be hidden or disabled. Later scenarios cover
 * destruction, its reward and the shuttle preview.
 */
#include "Meta/Quests/QuestType.h"
#include "tests/src/Meta/LobbyPlanetPopup/PopupWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using InfoView = Meta::LobbyPlanetPopup::View::LobbyPlanetPopupView::InfoView;
using PopupTests::PopupWorld;
using Strings = std::vector<std::string>;

// An unset handle counts as inactive. The whole parent chain is checked, so a button that is
// itself switched on but sits under a hidden view also counts as inactive.
bool Active(const auto& handle) { return handle && handle->GetGameObject()->ActiveInHierarchy(); }

// Next and previous walk the database order, wrap at the ends and skip planets that are
// neither locked nor owned (never seen, or destroyed).
TEST(LobbyPlanetPopup, TheSteppingRingWrapsAndSkipsPlanetsOutOfTheLists) {
    struct Case {
        const char* name;
        Strings opened, locked;
        const char* from;
        bool next;
        const char* to;
    };
    // In the destroyed row p_1 is owned, p_3 is locked and p_2 is in neither list, so next from
    // p_1 passes over p_2 and lands on p_3. An id that is not in the database has no position, so
    // next starts at the first available planet and previous at the last.
    const std::vector<Case> cases = {
        {"next wraps past unseen planets", {"p_1"}, {"p_2"}, "p_2", true, "p_1"},
        {"previous wraps from the first", {"p_1"}, {"p_2"}, "p_1", false, "p_2"},
        {"a destroyed planet is skipped", {"p_1"}, {"p_3"}, "p_1", true, "p_3"},
        {"skipped going back too", {"p_1", "p_4"}, {}, "p_4", false, "p_1"},
        {"unknown id: next from the first", {"p_2"}, {"p_3"}, "nope", true, "p_2"},
        {"unknown id: previous from the last", {"p_2"}, {"p_3"}, "nope", false, "p_3"},
        {"alone: stays", {"p_2"}, {}, "p_2", true, "p_2"},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        Tests::LogCapture logs;
        w.profile->OpenedPlanets() = c.opened;
        w.profile->LockedPlanets() = c.locked;
        // The model is asked directly, without opening the popup: the ring depends only on the
        // current id, the two lists and the database order.
        w.model->PlanetId = c.from;
        EXPECT_EQ(c.next ? w.model->GetNextAvailablePlanet() : w.model->GetPreviousAvailablePlanet(), c.to) << c.name;
    }
}

// From each start state, a run of handlers; the info view afterwards (or a closed popup).
TEST(LobbyPlanetPopup, StateMachineFromEachStartState) {
    enum class Step { Buy, Next, Previous, StartDestroy, StopDestroy, DestroyPaid, MultiplyWatched, Close };
    // The view is the info view still active at the end. Closing does not switch it, so a closed
    // row names the view that was showing when the popup was hidden.
    struct Case {
        const char* name;
        const char* planet;
        bool completed;
        std::vector<Step> steps;
        InfoView view;
        const char* planetAfter;
        bool closed;
    };
    // The destroy view has to be left through StopDestroy or a payment; until then Close and Next
    // change neither the planet nor the window. After a payment the popup can close in two ways,
    // by Close or by a watched multiplier video, and the planet id stays p_1 in both.
    const std::vector<Case> cases = {
        {"opened at construction", "p_1", false, {}, InfoView::Opened, "p_1", false},
        {"completed at construction", "p_1", true, {}, InfoView::Completed, "p_1", false},
        {"locked at construction", "p_2", false, {}, InfoView::Locked, "p_2", false},
        {"locked, bought: opened, same planet", "p_2", false, {Step::Buy}, InfoView::Opened, "p_2", false},
        {"opened, next: the locked one", "p_1", false, {Step::Next}, InfoView::Locked, "p_2", false},
        {"locked, previous: the opened one", "p_2", false, {Step::Previous}, InfoView::Opened, "p_1", false},
        {"completed, destroy view", "p_1", true, {Step::StartDestroy}, InfoView::Destroy, "p_1", false},
        {"destroy, back", "p_1", true, {Step::StartDestroy, Step::StopDestroy}, InfoView::Completed, "p_1", false},
        {"destroy view ignores close and stepping",
         "p_1",
         true,
         {Step::StartDestroy, Step::Close, Step::Next},
         InfoView::Destroy,
         "p_1",
         false},
        {"destroy paid", "p_1", true, {Step::StartDestroy, Step::DestroyPaid}, InfoView::Destroyed, "p_1", false},
        {"destroyed, multiplied: closed",
         "p_1",
         true,
         {Step::StartDestroy, Step::DestroyPaid, Step::MultiplyWatched},
         InfoView::Destroyed,
         "p_1",
         true},
        {"destroyed, closed",
         "p_1",
         true,
         {Step::StartDestroy, Step::DestroyPaid, Step::Close},
         InfoView::Destroyed,
         "p_1",
         true},
        {"opened, closed", "p_1", false, {Step::Close}, InfoView::Opened, "p_1", true},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        Tests::LogCapture logs;
        // p_4 mines iron, so p_1 may go.
        w.profile->OpenedPlanets() = {"p_1", "p_3", "p_4"};
        // With p_2 locked and the rest owned, a single step next from p_1 or previous from p_2
        // moves between the opened and the locked view.
        w.profile->LockedPlanets() = {"p_2"};
        if (c.completed) w.profile->CompletedPlanetIds() = {"p_1"};
        // Both balances are well above the prices used here, so a row can't end in a different
        // view for lack of money.
        w.wallet->AddCoins(1000);
        w.wallet->AddHard(1000);
        w.Open(c.planet);
        auto& p = *w.presenter;
        for (Step step : c.steps) {
            switch (step) {
                case Step::Buy:
                    p.OnOpenPlanet();
                    break;
                case Step::Next:
                    p.OnNextPlanet();
                    break;
                case Step::Previous:
                    p.OnPreviousPlanet();
                    break;
                case Step::StartDestroy:
                    p.OnStartDestroy();
                    break;
                case Step::StopDestroy:
                    p.OnStopDestroy();
                    break;
                case Step::DestroyPaid:
                    p.OnDestroyForHard();
                    break;
                case Step::MultiplyWatched:
                    // The handler only asks for the video; the reward and the closing wait for the
                    // ad's answer, so this step has to supply both halves.
                    p.OnMultiplyDestroyReward();
                    w.ads->Answer(true);
                    break;
                case Step::Close:
                    p.OnClose();
                    break;
            }
        }
        EXPECT_EQ(w.view->ActiveInfoView(), c.view) << c.name;
        EXPECT_EQ(w.model->PlanetId, c.planetAfter) << c.name;
        // The size is compared rather than mere presence, so hiding the popup twice fails as well.
        EXPECT_EQ(w.windows->hidden.size(), c.closed ? 1u : 0u) << c.name;
        EXPECT_TRUE(w.transition->loads.empty()) << c.name;
    }
}

TEST(LobbyPlanetPopup, SwitchButtonsShowOnlyWithAnotherVisiblePlanet) {
    for (bool second : {false, true}) {
        PopupWorld w;
        // With p_2 in neither list the ring holds p_1 alone, and stepping would lead back to the
        // same planet, so both arrows are hidden.
        w.profile->LockedPlanets() = second ? Strings{"p_2"} : Strings{};
        w.Open("p_1");
        EXPECT_EQ(Active(w.view->planetWidget->nextButton), second);
        EXPECT_EQ(Active(w.view->planetWidget->previousButton), second);
        EXPECT_TRUE(Active(w.view->openedInfoView));
        EXPECT_FALSE(Active(w.view->lockedInfoView));
    }
}

TEST(LobbyPlanetPopup, APaidPurchaseReportsBeforeAddingAndChargesOnce) {
    PopupWorld w;
    w.wallet->AddCoins(250);
    std::vector<std::string> order;
    auto quest = w.quests->OnCheckProgress().Subscribe([&](Meta::Quests::QuestType type, float amount, const auto&) {
        // Other progress reports are filtered out, leaving just the one for a bought planet in the
        // recorded order.
        if (type == Meta::Quests::QuestType::BuyPlanet && amount == 1.f) order.push_back("quest");
    });
    auto opened = w.playerPlanets->OnOpenPlanet().Subscribe([&](std::string id) { order.push_back("open " + id); });
    w.Open("p_2");
    w.presenter->OnOpenPlanet();
    w.presenter->OnOpenPlanet();  // a second tap that lands after the purchase
    // One pair of entries covers both requirements: the quest hears of the purchase before the
    // planet is announced as opened, and the second tap adds nothing.
    EXPECT_EQ(order, (Strings{"quest", "open p_2"}));
    // The price is 200: 250 coins go in and 50 remain.
    EXPECT_EQ(w.wallet->GetCoinsCount(), 50);
    EXPECT_TRUE(w.profile->IsOpenedPlanet("p_2"));
    EXPECT_EQ(w.view->ActiveInfoView(), InfoView::Opened);
    EXPECT_TRUE(w.windows->hidden.empty()) << "buying keeps the popup open";
}

TEST(LobbyPlanetPopup, AnUnpaidPurchaseChangesNothing) {
    PopupWorld w;
    // 50 coins fall short of the 200 that p_2 costs, so the planet must stay locked with the
    // balance untouched.
    w.wallet->AddCoins(50);
    w.Open("p_2");
    w.presenter->OnOpenPlanet();
    EXPECT_TRUE(w.profile->IsPlanetLocked("p_2"));
    EXPECT_EQ(w.wallet->GetCoinsCount(), 50);
    EXPECT_EQ(w.view->ActiveInfoView(), InfoView::Locked);
}

TEST(LobbyPlanetPopup, AnUnpaidHardStartOpensTheShopAndLoadsNothing) {
    PopupWorld w;
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.Open("p_1");
    // Opening the popup may itself record a shown window, so the count is taken after it and only
    // the growth is compared.
    const auto shownBefore = w.windows->shown.size();
    w.presenter->OnStartHardGameplay();
    // A load or a second shop request put off to a later frame would show up within these steps.
    w.loop.Step(2);
    EXPECT_TRUE(w.transition->loads.empty());
    ASSERT_EQ(w.windows->shown.size(), shownBefore + 1) << "the shop is asked for once";
    EXPECT_EQ(w.windows->shown.back(), Windows::WindowMode::Popup);
}

// Once a run is under way every further tap is ignored: nothing is charged or loaded twice.
TEST(LobbyPlanetPopup, StartsLockThePopup) {
    for (bool hard : {false, true}) {
        PopupWorld w;
        // The hard run is started from a completed planet, the normal one from a planet that is
        // merely opened.
        if (hard) w.profile->CompletedPlanetIds() = {"p_1"};
        w.wallet->AddHard(100);
        const int sessions = w.profile->GameSessionCount();
        w.Open("p_1");
        for (int i = 0; i < 3; ++i) hard ? w.presenter->OnStartHardGameplay() : w.presenter->OnStartGameplay();
        w.presenter->OnClose();
        EXPECT_EQ(w.transition->loads.size(), 1u) << hard;
        EXPECT_EQ(w.profile->GameSessionCount(), sessions + 1) << hard;
        // A hard run costs 10, so one charge turns 100 into 90; three charges would leave 70. The
        // normal run takes nothing.
        EXPECT_EQ(w.wallet->GetHardCount(), hard ? 90 : 100) << hard;
        EXPECT_EQ(w.profile->PlanetIdToLoad().value_or(""), "p_1") << hard;
        EXPECT_TRUE(w.presenter->IsRunStarting()) << hard;
        EXPECT_TRUE(w.windows->hidden.empty()) << hard << ": the popup stays until the scene changes";
        const auto names = w.statistics->Names();
        // The start is reported to statistics once as well, so the two ignored taps don't inflate
        // the level count.
        EXPECT_EQ(std::count(names.begin(), names.end(), "level_start"), 1) << hard;
    }
}

// The multiplier pays once, and only for a watched video.
TEST(LobbyPlanetPopup, TheDestroyMultiplierIsGrantedOnceAndOnlyThroughItsVideo) {
    PopupWorld w;
    w.profile->OpenedPlanets() = {"p_1", "p_3", "p_4"};
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.wallet->AddHard(100);
    w.Open("p_1");
    w.presenter->OnMultiplyDestroyReward();
    EXPECT_TRUE(w.ads->placements.empty()) << "nothing to multiply before destruction";
    w.presenter->OnStartDestroy();
    // The reward is kept from before the payment, so the later sums are checked against what the
    // destroy view had announced.
    const auto reward = w.presenter->LastDestroyRewardedData();
    w.presenter->OnDestroyForHard();
    w.presenter->OnDestroyForHard();
    // Destruction costs 20 here: one payment leaves 80, while a second one would leave 60.
    EXPECT_EQ(w.wallet->GetHardCount(), 80) << "destroyed once";
    const double stone = w.Resource("stone");
    EXPECT_EQ(stone, reward.ItemDatas[0].ItemAmount);

    w.presenter->OnMultiplyDestroyReward();
    w.presenter->OnMultiplyDestroyReward();
    EXPECT_EQ(w.ads->placements, Strings{w.destroyConfig->multiplyRewardAdPlacementName}) << "one video at a time";
    // A skipped video pays nothing but also ends the wait, so the multiplier can be requested
    // again below.
    w.ads->Answer(false);
    EXPECT_EQ(w.Resource("stone"), stone) << "a skipped video pays nothing";
    EXPECT_TRUE(w.windows->hidden.empty());

    w.presenter->OnMultiplyDestroyReward();
    w.ads->Answer(true);
    w.presenter->OnMultiplyDestroyReward();
    w.ads->Answer(true);
    // The stone ends at the multiplied amount in total, not at the base plus the multiplied
    // amount. The core part stays at its base.
    EXPECT_EQ(w.Resource("stone"), reward.ItemDatas[0].MultiplierItemAmount);
    EXPECT_EQ(w.Resource("core_crystal"), reward.CoreData->ItemAmount);
    EXPECT_EQ(w.windows->hidden.size(), 1u);
    // Two requests were made, one skipped and one watched. The try after the grant asked for no
    // video, so its answer finds nothing to pay.
    EXPECT_EQ(w.ads->placements.size(), 2u);
}

TEST(LobbyPlanetPopup, ClosingAfterDestructionFadesThePlanetAndKeepsTheBaseReward) {
    PopupWorld w;
    w.profile->OpenedPlanets() = {"p_1", "p_3", "p_4"};
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.wallet->AddHard(100);
    engine::GameObject* object = engine::GameObject::Create("PlanetView");
    auto* planetView = object->AddComponent<Meta::GlobalMap::View::GlobalMapPlanetView>();
    planetView->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    // The view is registered with the map under the planet's id, which is how the destruction
    // finds what to fade.
    w.map->views["p_1"] = planetView;
    w.Open("p_1");
    w.presenter->OnStartDestroy();
    w.presenter->OnDestroyForHard();
    EXPECT_TRUE(w.presenter->IsPlanetDestroyed());
    EXPECT_TRUE(Active(w.view->closeWindowButton)) << "the destroyed view can be closed";
    w.presenter->OnClose();
    // The fade runs over several frames after the close, so the loop has to be stepped until the
    // map reports the removal.
    w.loop.StepUntil([&] { return !w.map->removed.empty(); }, 240);
    EXPECT_EQ(w.map->removed, Strings{"p_1"});
    EXPECT_GT(w.Resource("core_crystal"), 0);
    EXPECT_FALSE(w.profile->IsOpenedPlanet("p_1"));
    engine::Object::Destroy(object);
}

TEST(LobbyPlanetPopup, TheDestroyButtonFollowsTheUnlockTheSourcesAndTheData) {
    struct Case {
        const char* name;
        const char* planet;
        bool unlocked;
        Strings owned;
        bool visible, interactable;
    };
    // Visibility and interactability are separate answers: the feature flag decides the first, the
    // sources and the destruction data the second. Hence the first row is hidden and still
    // interactable. With p_1 and p_3 owned, nothing else mines the iron of p_1 and the button is
    // disabled; adding p_4 enables it.
    const std::vector<Case> cases = {
        {"locked feature: hidden", "p_1", false, {"p_1", "p_3", "p_4"}, false, true},
        {"sole iron source: shown, disabled", "p_1", true, {"p_1", "p_3"}, true, false},
        {"all sources elsewhere", "p_1", true, {"p_1", "p_3", "p_4"}, true, true},
        {"no destruction data: disabled", "p_4", true, {"p_1", "p_4"}, true, false},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        Tests::LogCapture logs;
        w.profile->OpenedPlanets() = c.owned;
        w.profile->CompletedPlanetIds() = {c.planet};
        w.model->destroyUnlocked = c.unlocked;
        w.wallet->AddHard(100);
        w.Open(c.planet);
        auto* destroy = w.view->completedInfoView->destroyButton.Get();
        EXPECT_EQ(destroy->GetGameObject()->ActiveSelf(), c.visible) << c.name;
        EXPECT_EQ(destroy->button->Interactable(), c.interactable) << c.name;
        EXPECT_EQ(destroy->buttonImage->GetSprite(),
                  c.interactable ? destroy->interactableSprite : destroy->notInteractableSprite)
            << c.name;
        const bool offered = c.visible && c.interactable;
        // Both handlers are called whatever the button shows. If the button was not offered, the
        // completed view must stay and the planet must remain owned, so the presenter can't rely
        // on the button being out of reach.
        w.presenter->OnStartDestroy();
        EXPECT_EQ(w.view->ActiveInfoView(), offered ? InfoView::Destroy : InfoView::Completed) << c.name;
        w.presenter->OnDestroyForHard();
        EXPECT_EQ(w.profile->IsOpenedPlanet(c.planet), !offered) << c.name;
    }
}

TEST(LobbyPlanetPopup, ButtonsReachThePresenterThroughTheirEvents) {
    PopupWorld w;
    w.wallet->AddCoins(500);
    w.Open("p_2");
    // Real clicks are used here, to cover the path from button through view event to presenter.
    // Buying has to come first, because it brings up the opened view that holds the start button.
    w.view->lockedInfoView->buyButton->button->OnClick().Invoke();
    EXPECT_TRUE(w.profile->IsOpenedPlanet("p_2"));
    w.view->openedInfoView->startButton->button->OnClick().Invoke();
    EXPECT_EQ(w.transition->loads.size(), 1u);
}

TEST(LobbyPlanetPopup, ItemsShowTheSharesInWholePercent) {
    PopupWorld w;
    w.Open("p_2");
    const auto& slots = w.view->itemsWidget->itemViews;
    // p_2 has two resources, so two slots are filled and the third is switched off. The core slot
    // belongs to destruction rewards and stays hidden here.
    EXPECT_EQ(w.view->itemsWidget->ShownItems(), 2u);
    EXPECT_EQ(slots[0]->amountLabel->GetText(), "60%");
    EXPECT_EQ(slots[1]->amountLabel->GetText(), "40%");
    EXPECT_FALSE(slots[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(w.view->itemsWidget->coreItemView->GetGameObject()->ActiveSelf());
    EXPECT_EQ(w.view->planetWidget->nameLabel->GetText(), "Planet2 №2");
}

TEST(LobbyPlanetPopup, TheShuttlesPreviewDrawsTheMiningShuttleAndItsStars) {
    PopupWorld w;
    // The shuttle is assigned before opening, so the popup finds it when it first draws the
    // planet.
    w.MineWithShuttle("p_1", 3);
    w.Open("p_1");
    auto& preview = *w.view->shuttlesPreview;
    EXPECT_TRUE(w.view->shuttlesPreviewRoot->ActiveSelf());
    ASSERT_TRUE(preview.IsBusy());
    EXPECT_EQ(preview.shuttleImage->GetSprite(), engine::SpriteLibrary::Get("shuttles/shuttle_3"));
    EXPECT_EQ(preview.shuttleImage->GetColor(), engine::Color(1.f, 0.8f, 0.4f, 1.f));
    const auto& stars = preview.starsHandler->starRoots;
    // Exactly one star root is on, index 2 for the 3 set above: the roots are alternatives, not
    // stars that add up.
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars[i]->GetGameObject()->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(preview.multiplierLabel->GetText(), "x2");

    // Stepping to a planet no shuttle mines shows the empty slot.
    w.presenter->OnNextPlanet();
    EXPECT_EQ(w.model->PlanetId, "p_2");
    // The same preview object is redrawn on stepping, so what it showed for p_1 must be cleared
    // rather than left behind.
    EXPECT_FALSE(preview.IsBusy());
    EXPECT_TRUE(preview.withoutShuttleRoot->ActiveSelf());
}

}  // namespace
