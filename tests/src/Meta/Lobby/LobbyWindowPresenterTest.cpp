/*
 * Runs the lobby window's presenter, view and model together with the real lobby service over a
 * test profile, while windows, scene changes and statistics go to recording doubles. LobbyWorld
 * builds the shared services. A test usually prepares the profile and registers windows, badges or
 * offers on the lobby, then calls Open, presses buttons, and steps the frame loop where the
 * outcome arrives later. Table tests build a new world for each case so that no unlock or
 * selection carries over.
 */
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Models/LobbyWindowModel.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Lobby/View/LobbyButtonPulsation.h"
#include "Meta/Lobby/View/LobbyWindowTemplate.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/LockButton/Configs/LockButtonNotificationConfig.h"
#include "Meta/LockButton/Providers/LockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/SceneTestDoubles.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using LobbyTests::FeaturePresenter;
using Meta::Lobby::Data::FeatureLobbyButtonViewData;
using Meta::LockButton::FeatureType;

// The offers as far as the gift sees them.
struct FakeGiftOffer : Meta::Lobby::Services::ILobbyGiftOffer {
    // The defaults let the gift show. Setting purchased, or a duration of 0, is enough to keep it
    // hidden.
    bool purchased = false;
    double duration = 3600;
    // One entry per start, so the size tells how often the countdown was started, including
    // restarts.
    std::vector<double> countdowns;
    int stops = 0;
    int windows = 0;
    // Raised by the tests themselves to play the part of the offers announcing a change.
    core::Event<> show, hide;
    bool IsStartBundlePurchased() const override { return purchased; }
    double StartBundleDuration() const override { return duration; }
    void StartCountdown(double d) override { countdowns.push_back(d); }
    void StopCountdown() override { ++stops; }
    tasks::Task<void> ShowOfferWindow() override {
        ++windows;
        return tasks::Task<void>::Completed();
    }
    core::Event<>& OnShowGift() override { return show; }
    core::Event<>& OnHideGift() override { return hide; }
};

// The lobby window over a fresh profile, with windows, statistics and scene changes recorded.
struct LobbyWorld {
    // Members are built in this order and later ones take earlier ones, such as lobby taking
    // windows. Being first, the loop is also destroyed last.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Tests::RecordingSceneTransition> transition = std::make_shared<Tests::RecordingSceneTransition>();
    std::shared_ptr<LobbyTests::LobbyTestWindowService> windows =
        std::make_shared<LobbyTests::LobbyTestWindowService>();
    std::shared_ptr<Meta::Lobby::Services::LobbyService> lobby =
        std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    std::shared_ptr<Meta::LockButton::Providers::LockButtonPresentationProvider> lockButtons =
        std::make_shared<Meta::LockButton::Providers::LockButtonPresentationProvider>();
    std::shared_ptr<Meta::LockButton::Services::LockButtonPresentationService> presentations =
        std::make_shared<Meta::LockButton::Services::LockButtonPresentationService>(windows);
    // Stays null until the constructor body, which creates it over the profile and initialises it
    // before any window can read it.
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider> targets =
        std::make_shared<Game::FlyCoins::Providers::CurrenciesTransformProvider>();
    std::shared_ptr<Meta::Lobby::Services::LobbyActionTransmitter> transmitter =
        std::make_shared<Meta::Lobby::Services::LobbyActionTransmitter>();
    // Talents is listed twice on purpose: the notification must use "Talents later" and ignore the
    // second entry.
    std::shared_ptr<Meta::LockButton::Configs::LockButtonNotificationConfig> notes =
        std::make_shared<Meta::LockButton::Configs::LockButtonNotificationConfig>(
            Meta::LockButton::Configs::LockButtonNotificationConfig{
                "", {{FeatureType::Talents, "Talents later"}, {FeatureType::Talents, "second"}}});
    // Only p_1 and p_2 are known here. Tests also use ids such as p_3 and p_9 that this database
    // cannot name.
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets = [] {
        auto cinder = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        cinder->id = "p_1";
        cinder->planetName = "Cinder";
        auto frost = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        frost->id = "p_2";
        frost->planetName = "Frost";
        return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(
            std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>>{cinder, frost});
    }();
    di::Container scene;
    std::shared_ptr<Meta::Lobby::Models::LobbyWindowModel> model;
    std::shared_ptr<Meta::Lobby::Presenters::LobbyWindowPresenter> presenter;
    // Not owned by the world: it is a component of the object Open instantiates, and it is null
    // before the first Open.
    Meta::Lobby::View::LobbyWindowView* view = nullptr;

    LobbyWorld() {
        // The commands service is resolved from this container in Open, so the loader and the
        // installer's bindings have to be in place by then.
        scene.Bind<Infrastructure::SceneLoading::ISceneLoader>().FromInstance(
            std::make_shared<Tests::RecordingSceneLoader>());
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        wallet->Initialize();
        lobby->Initialize();
        // The starting point for every test: one opened planet and none completed. Tests that need
        // other lists assign them before Open.
        profile->OpenedPlanets() = {"p_1"};
        profile->CompletedPlanetIds().clear();
    }
    ~LobbyWorld() { lobby->Dispose(); }

    // Builds a new view, model and presenter over the services that already exist, then steps
    // frames until the window is constructed. It can be called again after DeconstructWindow to
    // act as a later visit to the lobby, because profile, lobby and wallet keep their state
    // between the calls.
    void Open() {
        // Registered first because the load below looks the prefab up by the template's path.
        Meta::Lobby::View::LobbyWindowTemplate::Register();
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Meta::Lobby::View::LobbyWindowTemplate::Path));
        view = object->GetComponent<Meta::Lobby::View::LobbyWindowView>();
        model = std::make_shared<Meta::Lobby::Models::LobbyWindowModel>(profile, planets);
        presenter = std::make_shared<Meta::Lobby::Presenters::LobbyWindowPresenter>(
            model, view, *windows, scene.Resolve<Infrastructure::Commands::ICommandsService>(), transition,
            std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics), lobby, wallet, profile,
            lockButtons, presentations, targets, transmitter, notes);
        auto opening = presenter->ConstructWindow();
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }

    // A feature window that opens as a popup of its own presenter type, once the test lets it.
    template <int N>
    void RegisterWindow(FeatureType type, std::vector<tasks::CompletionSource<>>* held = nullptr) {
        // The popup event is raised before the task is returned, so with held the lobby already
        // tracks the window while its show is still pending. Each show adds its own source to
        // held, and the vector must outlive the callback. Every window in a test needs its own N,
        // since the casts tell the windows apart by it.
        lobby->RegisterFeatureWindow<FeaturePresenter<N>>(type, [this, held]() -> tasks::Task<void> {
            windows->OpenPopup(std::make_shared<FeaturePresenter<N>>(*windows));
            if (!held) return tasks::Task<void>::Completed();
            held->emplace_back();
            return held->back().Task();
        });
    }
};

TEST(LobbyWindow, FeatureButtonStatesFollowTheUnlocksAndTheSelection) {
    struct Case {
        const char* name;
        // A function rather than a pointer, because each case opens its own world and no view
        // exists yet when the table is built.
        Meta::Lobby::View::FeatureLobbyButton* (*button)(Meta::Lobby::View::LobbyWindowView&);
        // Kept apart from selectedBy for the craft row: Craft is what gets unlocked, but selecting
        // Melting must light the same button.
        FeatureType unlock;
        FeatureType selectedBy;
        // In these triples the second value is the lock and the third the selection. Craft, lobby,
        // missions and settings start with no lock. For shuttles and boosters the first value
        // stays false even after the unlock.
        FeatureLobbyButtonViewData locked;    // nothing unlocked, nothing selected
        FeatureLobbyButtonViewData unlocked;  // its feature unlocked and selected
    };
    using V = Meta::Lobby::View::LobbyWindowView;
    const std::vector<Case> cases = {
        {"shuttles",
         [](V& v) { return &v.shuttlesButton; },
         FeatureType::Shuttles,
         FeatureType::Shuttles,
         {false, true, false},
         {false, false, true}},
        {"modules",
         [](V& v) { return &v.modulesButton; },
         FeatureType::Modules,
         FeatureType::Modules,
         {false, true, false},
         {true, false, true}},
        {"craft by melting",
         [](V& v) { return &v.inventoryButton; },
         FeatureType::Craft,
         FeatureType::Melting,
         {true, false, false},
         {true, false, true}},
        {"talents",
         [](V& v) { return &v.talentsButton; },
         FeatureType::Talents,
         FeatureType::Talents,
         {false, true, false},
         {true, false, true}},
        {"lobby",
         [](V& v) { return &v.lobbyButton; },
         FeatureType::Lobby,
         FeatureType::Lobby,
         {true, false, false},
         {true, false, true}},
        {"boosters",
         [](V& v) { return &v.boostersButton; },
         FeatureType::Boosters,
         FeatureType::Boosters,
         {false, true, false},
         {false, false, true}},
        {"missions",
         [](V& v) { return &v.missionsButton; },
         FeatureType::Missions,
         FeatureType::Missions,
         {true, false, false},
         {true, false, true}},
        {"shop",
         [](V& v) { return &v.shopButton; },
         FeatureType::Shop,
         FeatureType::Shop,
         {false, true, false},
         {true, false, true}},
        {"settings",
         [](V& v) { return &v.settingsButton; },
         FeatureType::Settings,
         FeatureType::Settings,
         {true, false, false},
         {true, false, true}},
    };
    for (const auto& c : cases) {
        LobbyWorld world;
        world.Open();
        // Selects some other feature first, so the button under test starts unselected. For the
        // lobby row that has to be Settings, as Lobby is the button being tested.
        world.model->SetSelectedFeatureType(c.selectedBy == FeatureType::Lobby ? FeatureType::Settings
                                                                               : FeatureType::Lobby);
        // The data is handed to the view directly, so the comparison covers the model's rules and
        // not the events that normally cause a redraw.
        world.view->UpdateFeatureButtons(world.model->GetFeatureButtonViewDatas());
        EXPECT_EQ(c.button(*world.view)->ViewData(), c.locked) << c.name;

        world.profile->SetUnlockButtonFeature(c.unlock);
        world.model->SetSelectedFeatureType(c.selectedBy);
        world.view->UpdateFeatureButtons(world.model->GetFeatureButtonViewDatas());
        EXPECT_EQ(c.button(*world.view)->ViewData(), c.unlocked) << c.name;
    }
}

TEST(LobbyWindow, LockedClicksOnlyShowTheNotificationWhichRunsItsCourseOnce) {
    LobbyWorld world;
    int opened = 0;
    // A registered talents window proves that the lock stops the click. Without it, nothing could
    // have opened anyway.
    world.lobby->RegisterFeatureWindow<FeaturePresenter<0>>(FeatureType::Talents, [&opened] {
        ++opened;
        return tasks::Task<void>::Completed();
    });
    world.Open();
    auto* note = world.view->talentsButton.lockNotification.Get();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->descriptionText->GetText(), "Talents later") << "the first entry of the config";
    auto* group = note->Group.Get();
    // The notification is present but transparent until a locked click starts it.
    EXPECT_EQ(group->Alpha(), 0.f);

    world.view->talentsButton.Click();
    world.view->shuttlesButton.Click();
    EXPECT_EQ(opened, 0);
    // The back-to-lobby popup belongs to opening a window, so a refused click must not show it
    // either.
    EXPECT_EQ(world.windows->BackLobbyShows(), 0);
    EXPECT_TRUE(world.view->shuttlesButton.lockNotification->IsShowing()) << "never enabled: always the lock path";
    EXPECT_FALSE(world.view->modulesButton.lockNotification->IsShowing());
    EXPECT_FALSE(world.view->settingsButton.hasLockNotification);

    // Half-way through the stay a second press does not restart it: it still ends on time.
    world.loop.Step(90);  // 1.5 s
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-4f);
    world.view->talentsButton.Click();
    // 90 + 96 = 186 frames at 60 per second is 3.1 s after the first press. Had the second press
    // restarted the notification, it would be only 1.6 s in and still visible.
    world.loop.Step(96);  // 3.1 s: over, where a restart would still be staying
    EXPECT_FALSE(note->IsShowing());
    EXPECT_NEAR(group->Alpha(), 0.f, 1e-4f);
    world.view->talentsButton.Click();
    EXPECT_TRUE(note->IsShowing()) << "once over, it shows again";
}

TEST(LobbyWindow, PlayOnAnUncompletedPlanetWaitsThenStartsTheRunOnce) {
    LobbyWorld world;
    // p_1 is completed and p_2 is not, so p_2 is the planet Play has to choose.
    world.profile->OpenedPlanets() = {"p_1", "p_2"};
    world.profile->CompletedPlanetIds() = {"p_1"};
    const int sessions = world.profile->GameSessionCount();
    world.Open();

    world.presenter->Play();
    world.presenter->Play();
    // The planet and the session count are written as soon as Play is called. Only the scene
    // change waits.
    EXPECT_EQ(world.profile->PlanetIdToLoad().value_or(""), "p_2");
    EXPECT_EQ(world.profile->GameSessionCount(), sessions + 1) << "a second tap is ignored";
    EXPECT_FALSE(world.view->playButton->IsInteractable());
    EXPECT_TRUE(world.transition->loads.empty()) << "the run starts after the delay";

    world.loop.StepUntil([&] { return !world.transition->loads.empty(); }, 120);
    ASSERT_EQ(world.transition->loads.size(), 1u);
    ASSERT_EQ(world.statistics->Names(), std::vector<std::string>{"level_start"});
    EXPECT_EQ(world.statistics->Events()[0].Parameters["start_point"], "play");
    // Half a second more, long enough to catch a load that the ignored second tap might have left
    // waiting.
    world.loop.Step(30);
    EXPECT_EQ(world.transition->loads.size(), 1u);
    EXPECT_FALSE(world.view->playButton->IsInteractable());
}

TEST(LobbyWindow, PlayOnACompletedPlanetOpensThePlanetPopupAndFreesTheButtonAfterIt) {
    LobbyWorld world;
    world.profile->OpenedPlanets() = {"p_1", "p_2"};
    // The last entry is the newest completion, so p_1 is expected although p_2 has the higher
    // number.
    world.profile->CompletedPlanetIds() = {"p_2", "p_1"};
    std::vector<std::string> popups;
    // Left pending so the test decides when the popup closes. Until then the play button must stay
    // disabled.
    tasks::CompletionSource<> popup;
    world.lobby->RegisterPlanetPopup([&](const std::string& id) {
        popups.push_back(id);
        return popup.Task();
    });
    world.Open();

    world.presenter->Play();
    EXPECT_EQ(popups, std::vector<std::string>{"p_1"}) << "the newest completed planet";
    EXPECT_FALSE(world.view->playButton->IsInteractable());
    popup.SetResult();
    // The code that frees the button continues after the popup's task, so it is given frames to
    // run.
    world.loop.Step(2);
    EXPECT_TRUE(world.view->playButton->IsInteractable());
    EXPECT_TRUE(world.transition->loads.empty());
    EXPECT_TRUE(world.statistics->Events().empty());
}

TEST(LobbyWindow, WithoutAPlanetPopupPlayPrefersAnOwnedPlanetStillToComplete) {
    struct Case {
        std::vector<std::string> opened;
        std::vector<std::string> completed;
        const char* played;
    };
    // In the second row p_3 and p_1 are done out of three owned, which leaves p_2. When nothing is
    // left to complete, the last entry of the completed list is played.
    const Case cases[] = {
        {{"p_1", "p_2"}, {"p_2"}, "p_1"},
        {{"p_1", "p_2", "p_3"}, {"p_3", "p_1"}, "p_2"},
        // Every owned planet done: the newest completed one is run again.
        {{"p_1", "p_2"}, {"p_2", "p_1"}, "p_1"},
        {{"p_1"}, {"p_1"}, "p_1"},
    };
    for (const auto& c : cases) {
        LobbyWorld world;
        world.profile->OpenedPlanets() = c.opened;
        world.profile->CompletedPlanetIds() = c.completed;
        // p_0 is in neither list, so finding the expected id afterwards shows that Play chose it
        // and did not keep the stored one.
        world.profile->SetPlanetIdToLoad("p_0");
        world.Open();
        world.presenter->Play();
        world.loop.StepUntil([&] { return !world.transition->loads.empty(); }, 120);
        EXPECT_EQ(world.transition->loads.size(), 1u) << c.played;
        EXPECT_EQ(world.profile->PlanetIdToLoad().value_or(""), c.played);
    }
}

TEST(LobbyWindow, PlayWithNoOpenedPlanetDoesNothing) {
    LobbyWorld world;
    world.profile->OpenedPlanets().clear();
    world.Open();
    world.presenter->Play();
    // Time passes before the check so that a delayed start would be noticed. The button stays
    // usable because no run was begun.
    world.loop.Step(30);
    EXPECT_TRUE(world.transition->loads.empty());
    EXPECT_FALSE(world.presenter->IsPlayStarted());
    EXPECT_TRUE(world.view->playButton->IsInteractable());
}

TEST(LobbyWindow, TalentsThenModulesHidesTheTalentsFirstAndShowsOneBackPopup) {
    LobbyWorld world;
    // Both need unlocking, since a locked button would show its notification and never reach the
    // registered window.
    world.profile->SetUnlockButtonFeature(FeatureType::Talents);
    world.profile->SetUnlockButtonFeature(FeatureType::Modules);
    world.RegisterWindow<0>(FeatureType::Talents);
    world.RegisterWindow<1>(FeatureType::Modules);
    world.Open();

    world.view->talentsButton.Click();
    world.loop.Step(2);
    // Kept for comparison with the hidden list later. The window service still owns the presenter
    // after the lobby moves on to the modules.
    auto* talents = world.lobby->LastPresenter();
    ASSERT_NE(dynamic_cast<FeaturePresenter<0>*>(talents), nullptr);
    EXPECT_TRUE(world.view->talentsButton.ViewData().IsSelected);

    world.view->modulesButton.Click();
    world.loop.Step(2);
    // Exactly one hide: the talents window goes, while the back-to-lobby popup stays open and is
    // shared by both windows. That is also why it is shown only once in total.
    ASSERT_EQ(world.windows->hidden.size(), 1u);
    EXPECT_EQ(world.windows->hidden[0], talents);
    EXPECT_NE(dynamic_cast<FeaturePresenter<1>*>(world.lobby->LastPresenter()), nullptr);
    EXPECT_EQ(world.windows->BackLobbyShows(), 1);
    EXPECT_TRUE(world.view->modulesButton.ViewData().IsSelected);
    EXPECT_FALSE(world.view->talentsButton.ViewData().IsSelected);

    // Its own close button: the lobby is selected again.
    world.lobby->ManualClosingWindow(*world.lobby->LastPresenter());
    EXPECT_TRUE(world.view->lobbyButton.ViewData().IsSelected);
}

TEST(LobbyWindow, ASecondFeatureButtonWhileAWindowOpensIsDropped) {
    LobbyWorld world;
    world.profile->SetUnlockButtonFeature(FeatureType::Talents);
    std::vector<tasks::CompletionSource<>> held;
    // The held source keeps the talents show unfinished, and with it the switch.
    world.RegisterWindow<0>(FeatureType::Talents, &held);
    // Missions needs no unlock, so its first click can only be refused because a switch is
    // running.
    world.RegisterWindow<1>(FeatureType::Missions);
    world.Open();

    world.view->talentsButton.Click();
    world.loop.Step(2);
    EXPECT_TRUE(world.presenter->IsWindowSwitching());
    world.view->missionsButton.Click();
    world.view->lobbyButton.Click();
    world.loop.Step(2);
    EXPECT_NE(dynamic_cast<FeaturePresenter<0>*>(world.lobby->LastPresenter()), nullptr);
    EXPECT_TRUE(world.view->talentsButton.ViewData().IsSelected) << "the lobby button is ignored while switching";

    ASSERT_EQ(held.size(), 1u);
    // Completing the show ends the switch, after which the same missions click is accepted.
    held[0].SetResult();
    world.loop.Step(2);
    EXPECT_FALSE(world.presenter->IsWindowSwitching());
    world.view->missionsButton.Click();
    world.loop.Step(2);
    EXPECT_NE(dynamic_cast<FeaturePresenter<1>*>(world.lobby->LastPresenter()), nullptr);
}

// A shop press while a window is opening waits for it, then takes it and the back-to-lobby
// popup down before the shop opens, so nothing of the switch is left under the shop.
TEST(LobbyWindow, AShopPressDuringASwitchOpensTheShopOnceTheSwitchIsDone) {
    LobbyWorld world;
    world.profile->SetUnlockButtonFeature(FeatureType::Talents);
    // Without this the press would take the lock path and there would be no shop request to wait.
    world.profile->SetUnlockButtonFeature(FeatureType::Shop);
    std::vector<tasks::CompletionSource<>> held;
    world.RegisterWindow<0>(FeatureType::Talents, &held);
    int shops = 0;
    world.lobby->RegisterFeatureWindow<FeaturePresenter<2>>(FeatureType::Shop, [&shops] {
        ++shops;
        return tasks::Task<void>::Completed();
    });
    world.Open();

    world.view->talentsButton.Click();
    world.loop.Step(2);
    ASSERT_TRUE(world.presenter->IsWindowSwitching());
    // Pressed twice during one switch: the requests must merge into a single shop opening.
    world.view->shopButton.Click();
    world.view->shopButton.Click();
    world.loop.Step(2);
    EXPECT_EQ(shops, 0) << "not while the talents window opens";

    ASSERT_EQ(held.size(), 1u);
    // Both pointers are read before the switch is released, because the lobby forgets these
    // presenters once they are taken down.
    auto* talents = world.lobby->LastPresenter();
    auto* backLobby = world.lobby->BackLobbyPresenter();
    ASSERT_NE(backLobby, nullptr);
    held[0].SetResult();
    world.loop.Step(3);
    EXPECT_EQ(shops, 1) << "once, however often it was pressed";
    // Searched for rather than compared by position, so the test does not fix which of the two is
    // hidden first.
    EXPECT_NE(std::find(world.windows->hidden.begin(), world.windows->hidden.end(), talents),
              world.windows->hidden.end());
    EXPECT_NE(std::find(world.windows->hidden.begin(), world.windows->hidden.end(), backLobby),
              world.windows->hidden.end());
    EXPECT_EQ(world.lobby->BackLobbyPresenter(), nullptr);
    // The shop never becomes the selected feature, so with the talents window gone the selection
    // returns to the lobby.
    EXPECT_TRUE(world.view->lobbyButton.ViewData().IsSelected);
}

TEST(LobbyWindow, ThePlanetToLoadIsNamedAsThePlanetPopupNamesIt) {
    struct Case {
        const char* planet;
        const char* label;
    };
    // p_2 is in the test database and is shown by name and number. p_9 is not, so its id is used
    // as the label.
    for (const auto& c : {Case{"p_2", "Frost №2"}, Case{"", "Planet"}, Case{"p_9", "p_9"}}) {
        LobbyWorld world;
        // An empty id skips the call, which leaves the planet to load as the new profile has it.
        if (*c.planet) world.profile->SetPlanetIdToLoad(c.planet);
        world.Open();
        EXPECT_EQ(world.view->planetText->GetText(), c.label) << c.planet;
    }
}

TEST(LobbyWindow, TheWalletIsDrawnAndIsTheFlyingCoinsTarget) {
    LobbyWorld world;
    // Added before Open, so 125 has to come from the first drawing of the window and not from a
    // change event.
    world.wallet->AddCurrency(Meta::Currency::Data::GameResourceType::Coins, 125);
    world.Open();
    EXPECT_EQ(world.view->softText->GetText(), "125");
    EXPECT_EQ(world.targets->SoftTarget(), world.view->softRoot);
    EXPECT_EQ(world.targets->HardTarget(), world.view->hardRoot);
    // The open window must follow the wallet: 125 + 5 gives 130 without another Open.
    world.wallet->AddCurrency(Meta::Currency::Data::GameResourceType::Coins, 5);
    EXPECT_EQ(world.view->softText->GetText(), "130");
}

TEST(LobbyWindow, TheTutorialsHearUnlockedMechanicClicksAndPlay) {
    LobbyWorld world;
    world.profile->SetUnlockButtonFeature(FeatureType::Talents);
    std::vector<FeatureType> clicks;
    int plays = 0;
    auto a = world.transmitter->OnMechanicsButtonClick().Subscribe([&](FeatureType t) { clicks.push_back(t); });
    auto b = world.transmitter->OnPlayButtonClick().Subscribe([&] { ++plays; });
    world.Open();
    world.view->talentsButton.Click();
    world.view->modulesButton.Click();  // locked
    world.view->inventoryButton.Click();
    world.view->CallPlayButtonEvent();
    // The locked modules click is missing from the list. The inventory button needs no unlock and
    // reports itself as Craft.
    EXPECT_EQ(clicks, (std::vector<FeatureType>{FeatureType::Talents, FeatureType::Craft}));
    EXPECT_EQ(plays, 1);
}

TEST(LobbyWindow, BadgesFollowTheirRulesAndFeaturesWithoutARuleShowNone) {
    LobbyWorld world;
    bool craft = true;
    // The rule reads the variable by reference, so the test can change the answer without telling
    // the lobby.
    world.lobby->RegisterFeatureBadge(FeatureType::Craft, [&craft] { return craft; });
    world.Open();
    auto shown = [&](Meta::Lobby::View::FeatureLobbyButton& b) {
        return b.announcementImage->GetGameObject()->ActiveSelf();
    };
    EXPECT_TRUE(shown(world.view->inventoryButton));
    EXPECT_FALSE(shown(world.view->talentsButton));
    EXPECT_FALSE(shown(world.view->missionsButton));
    EXPECT_FALSE(shown(world.view->shopButton));

    craft = false;
    // The rule now answers false, but it is asked again only on a refresh, so the old picture
    // remains.
    EXPECT_TRUE(shown(world.view->inventoryButton)) << "until its owner says it changed";
    world.lobby->RefreshFeatureBadge(FeatureType::Craft);
    EXPECT_FALSE(shown(world.view->inventoryButton));

    // A rule registered while the window is open shows at once.
    world.lobby->RegisterFeatureBadge(FeatureType::Talents, [] { return true; });
    EXPECT_TRUE(shown(world.view->talentsButton));
}

TEST(LobbyWindow, TutorialHooksReachTheirButtonsAndMeltingIsTheCraftButton) {
    LobbyWorld world;
    // Unlocked so that the interactable hook, and not a lock, decides the state of these buttons.
    // Craft is usable without it.
    for (auto type : {FeatureType::Talents, FeatureType::Modules, FeatureType::Shop})
        world.profile->SetUnlockButtonFeature(type);
    world.Open();
    auto* tutorial = world.presenter->Tutorial();
    ASSERT_NE(tutorial, nullptr);
    auto& v = *world.view;
    struct Case {
        FeatureType type;
        Meta::Lobby::View::FeatureLobbyButton* button;  // interactable hook
        bool pulses;
        bool anchored;  // anchor, root and highlight
    };
    // Melting shares the craft button for interaction and pulsation but has no anchor, root or
    // highlight of its own. The shop is the reverse case, anchored but without pulsation. Missions
    // and Settings have no hooks at all.
    const Case cases[] = {
        {FeatureType::Craft, &v.inventoryButton, true, true}, {FeatureType::Melting, &v.inventoryButton, true, false},
        {FeatureType::Modules, &v.modulesButton, true, true}, {FeatureType::Talents, &v.talentsButton, true, true},
        {FeatureType::Shop, &v.shopButton, false, true},      {FeatureType::Missions, nullptr, false, false},
        {FeatureType::Settings, nullptr, false, false},
    };
    for (const auto& c : cases) {
        const int type = static_cast<int>(c.type);
        if (c.button) {
            // Switched off first and then on, so both directions are seen and the button ends the
            // case usable.
            tutorial->MakeInteractiveMechanic(c.type, false);
            EXPECT_FALSE(c.button->button->Interactable()) << type;
            tutorial->MakeInteractiveMechanic(c.type, true);
            EXPECT_TRUE(c.button->button->Interactable()) << type;
        }
        // Also called for types without a button, where it must simply have no effect.
        tutorial->RunPulsationOnMechanic(c.type, true);
        auto* pulse = c.button
                          ? c.button->button->GetGameObject()->GetComponent<Meta::Lobby::View::LobbyButtonPulsation>()
                          : nullptr;
        // A missing pulsation component counts as not pulsing, which covers the shop and the types
        // without a button.
        EXPECT_EQ(pulse && pulse->IsPlaying(), c.pulses) << type;
        tutorial->RunPulsationOnMechanic(c.type, false);
        if (pulse) EXPECT_FALSE(pulse->IsPlaying()) << type;

        EXPECT_EQ(tutorial->GetMechanicButtonClickAnchor(c.type) != nullptr, c.anchored) << type;
        EXPECT_EQ(tutorial->GetMechanicButtonHighlight(c.type) != nullptr, c.anchored) << type;
        // The root has to be the transform of the button's own object, not merely something that
        // is not null.
        EXPECT_EQ(tutorial->GetMechanicButtonRoot(c.type),
                  c.anchored ? c.button->button->GetGameObject()->GetTransform() : nullptr)
            << type;
    }

    // The general switch reaches every feature button and the play button as well, unlike the hook
    // that takes a type.
    tutorial->MakeInteractive(false);
    for (auto* button : v.FeatureButtons()) EXPECT_FALSE(button->button->Interactable());
    EXPECT_FALSE(v.playButton->Interactable());
    tutorial->RunPlayButtonShine(true);
    EXPECT_TRUE(v.tutorialElements.PlayButtonShine->GetGameObject()->ActiveSelf());
    EXPECT_NE(tutorial->GetPlayButtonClickAnchor(), nullptr);
}

TEST(LobbyWindow, UnlocksRefreshTheButtonsAndTheShopLeavesTheLobbySelected) {
    LobbyWorld world;
    world.Open();
    EXPECT_TRUE(world.view->talentsButton.ViewData().IsLocked);

    // The developer tools unlock every feature, then the profile says so.
    world.profile->SetUnlockButtonFeature(FeatureType::Talents);
    world.profile->SetUnlockButtonFeature(FeatureType::Shop);
    EXPECT_TRUE(world.view->talentsButton.ViewData().IsLocked) << "not before the event";
    // Setting an unlock changes only the profile. The window redraws on this event.
    world.profile->FireUnlockAllFeatures();
    EXPECT_FALSE(world.view->talentsButton.ViewData().IsLocked);

    world.profile->SetUnlockButtonFeature(FeatureType::Modules);
    // The second way to a redraw: the end of an unlock presentation picks up the modules unlock
    // made just before it.
    world.presentations->LockButtonPresentationFinished();
    EXPECT_FALSE(world.view->modulesButton.ViewData().IsLocked);

    int shops = 0;
    // Registered after Open, which works because the window is looked up when the button is
    // pressed.
    world.lobby->RegisterFeatureWindow<FeaturePresenter<2>>(FeatureType::Shop, [&shops] {
        ++shops;
        return tasks::Task<void>::Completed();
    });
    world.view->shopButton.Click();
    // No frame is stepped here: with no switch under way, the shop opens within the click itself.
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(world.view->lobbyButton.ViewData().IsSelected);
    EXPECT_FALSE(world.view->shopButton.ViewData().IsSelected);
}

TEST(LobbyWindow, TheGiftShowsOnlyWhenTheOffersAllowItAndForcesTheOfferWindowOnce) {
    struct Case {
        const char* name;
        bool registered, canShow, started, purchased;
        double duration;
        bool shown;
    };
    // Each row after the first changes one condition only, so a gift that shows wrongly points to
    // the condition that was ignored.
    const Case cases[] = {
        {"all hold", true, true, true, false, 3600, true},
        {"no offers feature", false, true, true, false, 3600, false},
        {"button not allowed", true, false, true, false, 3600, false},
        {"bundles not started", true, true, false, false, 3600, false},
        {"bought", true, true, true, true, 3600, false},
        {"no duration", true, true, true, false, 0, false},
    };
    for (const auto& c : cases) {
        LobbyWorld world;
        auto offer = std::make_shared<FakeGiftOffer>();
        offer->purchased = c.purchased;
        offer->duration = c.duration;
        // The offer exists even when it is not registered, so its empty countdown list can still
        // be checked.
        if (c.registered) world.lobby->RegisterGiftOffer(offer);
        if (c.canShow) world.profile->AcceptShowOfferButton();
        if (c.started) world.profile->StartBundleOffers();
        world.Open();
        EXPECT_EQ(world.view->giftButton->GetGameObject()->ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(offer->countdowns.size(), c.shown ? 1u : 0u) << c.name;
        EXPECT_EQ(offer->windows, 0) << c.name << ": too few sessions on the second planet";
    }

    // Three sessions on the second planet: the first lobby forces the offer window, later ones do not.
    LobbyWorld world;
    auto offer = std::make_shared<FakeGiftOffer>();
    world.lobby->RegisterGiftOffer(offer);
    world.profile->AcceptShowOfferButton();
    world.profile->StartBundleOffers();
    // p_2 is the second planet of the database, and three sessions on it are enough to force the
    // offer window.
    for (int i = 0; i < 3; ++i) world.profile->IncreasePlanetSessionCount("p_2");
    world.Open();
    EXPECT_EQ(offer->windows, 1);
    EXPECT_TRUE(world.profile->IsForcedWindow());
    auto closing = world.presenter->DeconstructWindow();
    world.loop.Step(2);
    EXPECT_EQ(offer->stops, 1) << "the countdown leaves with the window";
    world.Open();
    // The forced window is remembered in the profile, which outlives the presenter, so the second
    // Open does not force it again.
    EXPECT_EQ(offer->windows, 1);

    // A tap opens the offer window; a purchase hides the gift and stops its countdown.
    world.view->CallGiftButtonEvent();
    EXPECT_EQ(offer->windows, 2);
    offer->hide.Raise();
    EXPECT_FALSE(world.view->giftButton->GetGameObject()->ActiveSelf());
    // One stop came from the closed window and one from the hide event.
    EXPECT_EQ(offer->stops, 2);
    offer->show.Raise();
    EXPECT_TRUE(world.view->giftButton->GetGameObject()->ActiveSelf());
    // Started by the first Open, by the second Open and by the show event, which makes three.
    EXPECT_EQ(offer->countdowns.size(), 3u);
}

}  // namespace
