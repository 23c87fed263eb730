/*
 * Runs the rate-us popup in the composed game: when a lobby load opens it, what a rating or a
 * closing does, and how the stars are chosen. The fixture composes the project on its own save
 * folder and keeps the profile, config and clock, which outlive the lobby scenes that tests load
 * and unload. LoadLobby() has to come before Popup() or anything else that uses the scene, and
 * MeetTheRules() before a load that should open the popup. Opened links are collected by the
 * static sdk::UrlOpener, so tests read them from there and clear them between rounds.
 */
#include "Analytics/Services/RateProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "RateUs/Commands/TryShowRateUsCommand.h"
#include "RateUs/Configs/RateUsConfig.h"
#include "RateUs/Presenters/RateUsPresenter.h"
#include "RateUs/Services/IRateUsService.h"
#include "RateUs/View/RateUsPopup.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Url/UrlOpener.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::LevelCompletion::LevelResult;
using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using RateUs::Presenters::RateUsPresenter;
using RateUs::View::RateUsPopup;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.drillship.game";

// The composed game on a save folder of the test's own, with a player the popup may ask.
class RateUsInLobby : public ::testing::Test {
protected:
    RateUsInLobby() : _previous(engine::Application::PersistentDataPath()) {
        // The path has to be set before Compose(), so that the game loads and saves in the test's
        // folder and not in the one used before.
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        config = project.Application().Resolve<RateUs::Configs::RateUsConfig>();
        time = project.Application().Resolve<GameTime::Services::TimeService>();
        sdk::UrlOpener::Clear();
    }
    ~RateUsInLobby() override {
        // The project is disposed while the path still points to the test's folder, so anything it
        // writes on the way out lands there. Only then is the old path put back for other tests.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
        sdk::UrlOpener::Clear();
    }

    // Sets the play time one second over the minimum and a last result that allows the popup. It
    // does not touch the enabled flag or the next display time, so an ended or postponed feature
    // stays that way.
    void MeetTheRules() {
        profile->GetPlayerData().SetPlaytime(static_cast<int32_t>(config->playTimeInSeconds) + 1);
        profile->LevelResultData().UpdateCompleteLevelResult(LevelResult::OutOfFuel);
    }

    // Loads the lobby and waits until its window is built and the popup, when asked for, is open.
    void LoadLobby() {
        ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
        scene = project.SceneContainer(Scenes::Lobby);
        keeper = scene->Resolve<Windows::Keeper::WindowsKeeper>();
        // The counter restarts with each load, so it tells how often this one lobby opened the
        // popup. Assigning _popupOpen also replaces the subscription made for the lobby before.
        popupOpenings = 0;
        _popupOpen = scene->Resolve<Windows::IWindowService>()->OnPopupOpen().Subscribe(
            [this](const Windows::IWindowService::PresenterPtr& presenter) {
                // Other popups may open in the lobby too, so only those with a RateUsPresenter are
                // counted.
                if (dynamic_cast<RateUsPresenter*>(presenter.get())) ++popupOpenings;
            });
        // The subscription is in place before these frames run, so an opening during them is
        // counted.
        loop.Step(120);
    }

    // Returns null when the keeper has no such presenter, which is how the tests see that the
    // popup is closed. The pointer is not owned and should not be used after the popup closes.
    RateUsPopup* Popup() {
        std::shared_ptr<RateUsPresenter> presenter;
        if (!keeper->TryGetPresenter(presenter)) return nullptr;
        return dynamic_cast<RateUsPopup*>(presenter->Window());
    }

    // The index counts from 0, so index 4 gives a rating of 5. Both the down and the up event are
    // sent, because the press starts a selection and the release ends it.
    void PressStar(RateUsPopup& popup, int index) {
        engine::ui::PointerEventData e;
        auto& star = *popup.rateUsStarsManager->starButtons[index]->starButton;
        star.OnPointerDown(e);
        star.OnPointerUp(e);
    }

    // Calls the service directly, without a lobby or popup. With an amount of 3 the feature is
    // still enabled before closings 1, 2 and 3, and the third one turns it off with the count at
    // 3. The profile has to be new, since earlier closings would count as well.
    void ExpectEndAfterClosings(int amount) {
        auto service = project.Application().Resolve<RateUs::Services::IRateUsService>();
        config->reshowAmount = amount;
        ASSERT_EQ(profile->ShownCount(), 0);
        for (int closing = 1; closing <= amount; ++closing) {
            EXPECT_TRUE(profile->IsRateUsEnabled()) << "before closing " << closing;
            service->SetReshow();
        }
        EXPECT_FALSE(profile->IsRateUsEnabled());
        EXPECT_EQ(profile->ShownCount(), amount);
    }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    // Declared after _dir and before the pointers taken from it. Members are destroyed in reverse
    // order, so those pointers go first, then the project, then the folder.
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
    std::shared_ptr<RateUs::Configs::RateUsConfig> config;
    std::shared_ptr<GameTime::Services::TimeService> time;
    // Not owned: it belongs to the project, is null until LoadLobby() and is set again by each
    // load.
    di::Container* scene = nullptr;
    std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper;
    int popupOpenings = 0;
    core::Subscription _popupOpen;
};

TEST_F(RateUsInLobby, CanShowNeedsEveryRule) {
    LoadLobby();
    auto command = scene->Resolve<Infrastructure::Commands::ICommandsService>()
                       ->GetCommand<RateUs::Commands::TryShowRateUsCommand>();
    struct Case {
        const char* name;
        bool enabled;
        // Seconds relative to the configured minimum. 0 means exactly the minimum, which is
        // already enough.
        double playtimeOverMinimum;
        // Seconds from the current time: 60 is still ahead and blocks the popup, while 0 and -60
        // are due.
        double nextDisplayFromNow;
        LevelResult lastResult;
        bool shows;
    };
    const std::vector<Case> cases{
        {"all rules met", true, 0, 0, LevelResult::OutOfFuel, true},
        {"feature ended", false, 0, 0, LevelResult::OutOfFuel, false},
        // Well under: the live total adds the wall-clock time of this session.
        {"too little play time", true, -600, 0, LevelResult::OutOfFuel, false},
        {"postponed", true, 0, 60, LevelResult::OutOfFuel, false},
        {"postponement over", true, 0, -60, LevelResult::OutOfFuel, true},
        {"core destroyed", true, 0, 0, LevelResult::CoreDestroyed, false},
        {"storage full", true, 0, 0, LevelResult::ReachMaxCapacity, true},
        {"left from the UI", true, 0, 0, LevelResult::ExitFromUI, true},
        {"no run yet", true, 0, 0, LevelResult::None, true},
    };
    // Each round sets all four inputs again, so no case depends on the one before and one command
    // serves them all.
    for (const auto& c : cases) {
        profile->SetRateUsEnabled(c.enabled);
        profile->GetPlayerData().SetPlaytime(static_cast<int32_t>(config->playTimeInSeconds + c.playtimeOverMinimum));
        // The clock is read anew in each round, because the offset has to be relative to the
        // moment of the check.
        profile->SetNextDisplayTime(time->GetUtcNowTimeInSeconds() + c.nextDisplayFromNow);
        profile->LevelResultData().UpdateCompleteLevelResult(c.lastResult);
        EXPECT_EQ(command->CanShow(), c.shows) << c.name;
    }
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(RateUsInLobby, ALobbyBuildOpensThePopupOnceWhenTheRulesAreMet) {
    // The first load is the counter-check: the same steps with a new player must leave the popup
    // closed.
    LoadLobby();
    EXPECT_EQ(popupOpenings, 0) << "a new player has not played long enough";
    EXPECT_EQ(Popup(), nullptr);
    project.UnloadScene(Scenes::Lobby);

    MeetTheRules();
    LoadLobby();
    EXPECT_EQ(popupOpenings, 1);
    ASSERT_NE(Popup(), nullptr);
    // -1 means that no star has been chosen yet, which differs from the 0 reported when the popup
    // is closed.
    EXPECT_EQ(Popup()->StarsAmountMark(), -1);
    project.UnloadScene(Scenes::Lobby);
}

TEST_F(RateUsInLobby, ARatingOpensTheStorePageOnlyFromTheMinimumAndEndsTheFeature) {
    // The ratings 4 and 5 below are chosen around this minimum, so a changed config has to stop
    // the test here.
    ASSERT_EQ(config->minimalUserReviewMark, 5);
    auto rate = project.Application().Resolve<Analytics::Services::RateProvider>();
    for (const int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        // Cleared in each round, so that the list checked at the end holds only links opened by
        // this rating.
        sdk::UrlOpener::Clear();
        // The rating of the round before ended the feature, so it has to be enabled again for the
        // popup to open.
        profile->SetRateUsEnabled(true);
        MeetTheRules();
        LoadLobby();
        RateUsPopup* popup = Popup();
        ASSERT_NE(popup, nullptr);
        // Pressed without a star, the button must neither close the popup nor send a rating. The
        // same popup is still there ten frames later.
        popup->rateUsButton->Press();
        loop.Step(10);
        EXPECT_EQ(Popup(), popup) << "the rate button waits for stars";

        PressStar(*popup, stars - 1);
        EXPECT_EQ(popup->StarsAmountMark(), stars);
        EXPECT_FALSE(popup->rateUsStarsManager->IsAnimating()) << "choosing stars stops the animation";
        popup->rateUsButton->Press();
        loop.Step(60);
        // A rating of 4 is reported and ends the feature just as 5 does. The minimum decides only
        // whether the store page opens.
        EXPECT_EQ(rate->Rate(), stars) << "reported as rate_us";
        EXPECT_FALSE(profile->IsRateUsEnabled());
        EXPECT_EQ(Popup(), nullptr) << "the popup closes";
        if (stars < 5)
            EXPECT_TRUE(sdk::UrlOpener::Opened().empty());
        else
            EXPECT_EQ(sdk::UrlOpener::Opened(), std::vector<std::string>{kStorePage});
        project.UnloadScene(Scenes::Lobby);
    }
}

TEST_F(RateUsInLobby, ClosingReportsZeroAndPostponesThePopup) {
    auto rate = project.Application().Resolve<Analytics::Services::RateProvider>();
    // Starts from a value that no closing would give, so the 0 checked below must have been
    // written by the close button.
    rate->SetRate(-7);
    MeetTheRules();
    LoadLobby();
    RateUsPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Read before the press, as the cooldown counts from the closing. The tolerance of 2 s covers
    // the time that passes in between.
    const double now = time->GetUtcNowTimeInSeconds();
    popup->closeButton->Press();
    loop.Step(60);
    EXPECT_EQ(rate->Rate(), 0);
    EXPECT_EQ(Popup(), nullptr);
    // One closing postpones the popup without ending the feature, so the configured reshow amount
    // is above 1.
    EXPECT_TRUE(profile->IsRateUsEnabled());
    EXPECT_EQ(profile->ShownCount(), 1);
    EXPECT_NEAR(profile->NextDisplayTime(), now + config->reshowCooldownInSeconds, 2.0);
    EXPECT_TRUE(sdk::UrlOpener::Opened().empty());
    project.UnloadScene(Scenes::Lobby);

    // Play time and last result still allow the popup, so the next display time alone keeps it
    // closed in this second lobby.
    LoadLobby();
    EXPECT_EQ(popupOpenings, 0) << "postponed";
    project.UnloadScene(Scenes::Lobby);
}

// Each amount on a new player: the closings count from the first one on.
TEST_F(RateUsInLobby, OneClosingEndsTheFeatureWithAReshowAmountOfOne) { ExpectEndAfterClosings(1); }
TEST_F(RateUsInLobby, TheThirdClosingEndsTheFeatureWithAReshowAmountOfThree) { ExpectEndAfterClosings(3); }

TEST_F(RateUsInLobby, PressingAStarAndSlidingSelectsUpToTheLastEnteredOne) {
    MeetTheRules();
    LoadLobby();
    RateUsPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto& stars = popup->rateUsStarsManager->starButtons;
    engine::ui::PointerEventData e;
    // The press starts on the first star, and entering the second and third moves the choice
    // along. The release on the third leaves a rating of 3.
    stars[0]->starButton->OnPointerDown(e);
    stars[1]->starButton->OnPointerEnter(e);
    stars[2]->starButton->OnPointerEnter(e);
    stars[2]->starButton->OnPointerUp(e);
    EXPECT_EQ(popup->StarsAmountMark(), 3);
    // The pointer is up by now, so entering the fifth star must not raise the rating from 3 to 5.
    stars[4]->starButton->OnPointerEnter(e);
    EXPECT_EQ(popup->StarsAmountMark(), 3) << "entering without a press changes nothing";
    const auto& manager = *popup->rateUsStarsManager;
    // With a rating of 3, the stars at 0, 1 and 2 show the enabled sprite and the rest the
    // disabled one.
    for (size_t i = 0; i < stars.size(); ++i)
        EXPECT_EQ(stars[i]->starImage->GetSprite(), i < 3 ? manager.enabledStarSprite : manager.disabledStarSprite)
            << i;
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
