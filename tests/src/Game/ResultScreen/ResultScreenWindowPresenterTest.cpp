/*
 * Drives the open popup through its buttons and checks the results in the recording doubles: scene
 * loads, analytics events, requested videos, wallet and resources. A typical test ends a run with
 * EndRun(), opens the popup, presses a button and steps frames, since videos, flying coins and
 * scene changes take time. Whatever the button, a run must produce one level_finish event and one
 * scene load. The last test covers the service that decides whether the popup is shown at all.
 */
#include "tests/src/Game/ResultScreen/ResultScreenWorld.h"

#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/Commands/SceneCommands/ReloadGameSceneCommand.h"
#include "UI/Components/CurrencyWidget.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand;
using Infrastructure::Commands::SceneCommands::ReloadGameSceneCommand;
using ResultScreenTests::CoreResource;
using ResultScreenTests::LevelResult;
using ResultScreenTests::ResultScreenWorld;
using RewardLine = Game::ResultScreen::View::ResultScreenRewardView;

// True for exactly one recorded load, and that one a TCommand. The size check comes first, so
// loads[0] is not read on an empty list, and a second load makes the answer false.
template <class TCommand>
bool Loaded(const ResultScreenWorld& w) {
    return w.transition->loads.size() == 1 && dynamic_cast<TCommand*>(w.transition->loads[0].get()) != nullptr;
}

// A whole factor loses its decimals, so 2 reads "X2", while 1.5 keeps the digit it needs.
TEST(ResultScreenWindowPresenter, TheMultiplyButtonNamesTheFactorInItsShortestForm) {
    for (const auto& [factor, text] : {std::pair{2.f, "GET X2"}, std::pair{1.5f, "GET X1.5"}}) {
        ResultScreenWorld w;
        w.config->resourceMultiplyForRV = factor;
        w.Open();
        EXPECT_EQ(w.view->multiplyButtonText->GetText(), text);
    }
}

TEST(ResultScreenWindowPresenter, ListsTheCoreApartAndTheLastResourceOnTop) {
    ResultScreenWorld w;
    // The amounts are halves on purpose: 3.5 is shown as 4 and 2.5 as 2. Stone is gathered first
    // and iron ore last, so the expected list is in reverse order of gathering.
    w.EndRun(LevelResult::CoreDestroyed, {{"stone", 2.5}, {CoreResource, 1}, {"iron_ore", 3.5}}, 0);
    w.Open();
    EXPECT_EQ(w.ResourceLineTexts(w.view->ResourceContainer()), (std::vector<std::string>{"Iron Ore 4", "Stone 2"}))
        << "halves go to the even neighbour";
    EXPECT_EQ(w.ResourceLineTexts(w.view->CoreResourceContainer()), std::vector<std::string>{"Core Crystal 1"});
    EXPECT_TRUE(w.view->CoreResourceContainer()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(w.presenter->MultiplyResources().count(CoreResource), 0u) << "the core is never multiplied";
    EXPECT_FALSE(w.view->rewardContainerObject->ActiveSelf()) << "no coins, no reward line";
}

TEST(ResultScreenWindowPresenter, AResourceWithoutAnItemShowsNoLineAndLogs) {
    Tests::LogCapture log;
    ResultScreenWorld w;
    // No item in the world's database has the id "mystery", so it must be left out while stone
    // keeps its line.
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 4}, {"mystery", 2}}, 0);
    w.Open();
    EXPECT_EQ(w.ResourceLineTexts(w.view->ResourceContainer()), std::vector<std::string>{"Stone 4"});
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("No item for the resource \"mystery\"")));
}

TEST(ResultScreenWindowPresenter, AWatchedVideoGrantsTheRestOfTheMultipleButNeverMoreCoins) {
    ResultScreenWorld w;
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 12.5}, {CoreResource, 2}}, 7);
    // Later checks compare against this amount, so the test stops here if the gathered stone is
    // not in the profile yet.
    ASSERT_EQ(w.resources->GetResourceCount("stone"), 12.5) << "the run's end applied the buffer";
    // Read after EndRun(), so the 7 coins of the run are already in the balance and any later
    // growth would come from the video.
    const double coins = w.fly.wallet->GetCoinsCount();
    w.Open();
    EXPECT_EQ(w.ResourceLineTexts(w.view->ResourceContainer()), std::vector<std::string>{"Stone 12"});
    // The line shows a rounded 12, but the amount kept for multiplying is the exact 12.5. With a
    // factor of 2 the whole is 25, and as 12.5 is already in the profile the video adds the other
    // 12.5.
    EXPECT_EQ(w.presenter->MultiplyResources().at("stone"), 12.5);
    auto rewards = w.Lines<RewardLine>(w.view->RewardContainer());
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->valueText->GetText(), "7");

    w.view->multiplyButton->Press();
    // The buttons are locked as soon as the press is handled, before any frame passes, so a second
    // choice cannot slip in while the video plays.
    EXPECT_FALSE(w.view->IsInteractable());
    // Enough frames for the video, the grant and the way out to the lobby.
    w.loop.Step(60);
    EXPECT_EQ(w.ads->RewardedRequests(), std::vector<std::string>{"result"});
    EXPECT_EQ(w.resources->GetResourceCount("stone"), 25.0) << "25 in all for 12.5 gathered";
    EXPECT_EQ(w.resources->GetResourceCount(CoreResource), 2.0);
    EXPECT_EQ(w.fly.wallet->GetCoinsCount(), coins) << "coins are never multiplied";
    EXPECT_TRUE(w.resources->GetCachingResourceFromBuffer()->size() == 0);
    // An assertion, because the next line takes the last event and needs the list to be non-empty.
    ASSERT_EQ(w.LevelFinishEvents(), 1);
    EXPECT_EQ(w.statistics->Events().back().Parameters["multiply"], 1);
    EXPECT_TRUE(Loaded<LoadLobbySceneCommand>(w));
}

TEST(ResultScreenWindowPresenter, AFailedVideoGrantsNothingAndGivesTheButtonsBack) {
    ResultScreenWorld w;
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 10}}, 0);
    // Set before the press, since the outcome is used when the video is requested.
    w.ads->SetRewardedOutcome(false);
    w.Open();
    w.view->multiplyButton->Press();
    EXPECT_FALSE(w.view->IsInteractable());
    // After the failed video the popup stays open: the buttons work again, nothing is reported and
    // no scene is loaded, so the player can still choose another way out.
    w.loop.Step(5);
    EXPECT_TRUE(w.view->IsInteractable());
    EXPECT_EQ(w.resources->GetResourceCount("stone"), 10.0);
    EXPECT_EQ(w.LevelFinishEvents(), 0);
    EXPECT_TRUE(w.transition->loads.empty());
}

TEST(ResultScreenWindowPresenter, NextFliesTheCoinsThenLeavesOnceAndTheCounterEndsOnTheWholeBalance) {
    ResultScreenWorld w;
    // The 25 coins are in the wallet from here on. The counter still starts at 0, because the
    // display offset holds back what has yet to fly.
    w.EndRun(LevelResult::ReachMaxCapacity, {{"stone", 10}}, 25);
    w.Open();
    EXPECT_EQ(w.view->softWidget->label->GetText(), "0") << "the counter hides the coins about to fly";
    w.view->nextButton->Press();
    // The second press arrives while the first is being handled and must have no effect, as the
    // single event and the single load below show.
    w.view->nextButton->Press();
    w.loop.Step(10);
    EXPECT_TRUE(w.transition->loads.empty()) << "the coins fly first";
    w.loop.Step(30);
    EXPECT_EQ(w.LevelFinishEvents(), 1) << "one choice, one report";
    EXPECT_EQ(w.statistics->Events().back().Parameters["multiply"], 0);
    EXPECT_TRUE(Loaded<LoadLobbySceneCommand>(w));
    EXPECT_NE(w.fly.wallet->FakeCoins(), 0.0) << "the last icons are still flying as the lobby loads";

    // Disposing of the service with icons still in the air must clear the remaining offset, or the
    // counter would stay below the real balance.
    w.fly.service->Dispose();  // the run scene goes
    EXPECT_EQ(w.fly.wallet->FakeCoins(), 0.0);
    EXPECT_EQ(w.view->softWidget->label->GetText(), "25") << "the counter ends on the whole balance";
}

TEST(ResultScreenWindowPresenter, RestartEndsTheRunLikeAnyOtherWayOut) {
    ResultScreenWorld w;
    // Restart is hidden until this tutorial is completed, so without this line the assertion on
    // the button would stop the test.
    w.profile->TutorialsData().MarkAsCompleted("CORE_GAMEPLAY_1");
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 10}}, 3);
    w.Open();
    ASSERT_TRUE(w.view->restartButton->GetGameObject()->ActiveSelf());
    w.view->restartButton->Press();
    w.loop.Step(60);
    EXPECT_EQ(w.LevelFinishEvents(), 1);
    EXPECT_EQ(w.statistics->Events().back().Parameters["result"], "fuel_end");
    EXPECT_TRUE(Loaded<ReloadGameSceneCommand>(w));
}

// Coins and resources are cleared at different moments: the coin buffer is already empty after
// opening, while the resource copy lasts until the window is taken down.
TEST(ResultScreenWindowPresenter, ClosingClearsTheRunsTotals) {
    ResultScreenWorld w;
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 10}}, 3);
    w.Open();
    EXPECT_EQ(w.fly.wallet->GetCachingCoinsBuffer(), 0.0) << "the coins are taken over by the screen";
    // Closing runs over several frames, so the loop is stepped until it completes, for at most 30
    // frames, before the totals are read.
    auto closing = w.presenter->DeconstructWindow();
    w.loop.StepUntil([&] { return closing.IsCompleted(); }, 30);
    EXPECT_EQ(w.resources->GetCachingResourceFromBuffer()->size(), 0u);
    EXPECT_TRUE(w.presenter->MultiplyResources().empty());
}

// Four endings and three buttons make twelve pairs. Restart after the core is skipped, which
// leaves eleven, each with a fresh world.
TEST(ResultScreenWindowPresenter, EveryEndingLeftByEveryButtonReportsLevelFinishExactlyOnce) {
    const std::pair<LevelResult, const char*> endings[] = {{LevelResult::CoreDestroyed, "complete"},
                                                           {LevelResult::OutOfFuel, "fuel_end"},
                                                           {LevelResult::ReachMaxCapacity, "storage_end"},
                                                           {LevelResult::ExitFromUI, "game_closed"}};
    for (const auto& [result, reported] : endings) {
        for (const char* button : {"next", "multiply", "restart"}) {
            SCOPED_TRACE(std::string(reported) + ", " + button);
            ResultScreenWorld w;
            w.profile->TutorialsData().MarkAsCompleted("CORE_GAMEPLAY_1");
            w.EndRun(result, {{"stone", 5}}, 4);
            w.Open();
            auto& pressed = std::string(button) == "next"       ? w.view->nextButton
                            : std::string(button) == "multiply" ? w.view->multiplyButton
                                                                : w.view->restartButton;
            if (!pressed->GetGameObject()->ActiveSelf()) continue;  // no Restart after the core
            // The chosen button and Next are pressed in turn three times with 40 frames between,
            // so presses fall both during and after the way out. A choice taken twice would add an
            // event or a load.
            for (int i = 0; i < 3; ++i) {
                pressed->Press();
                w.view->nextButton->Press();
                w.loop.Step(40);
            }
            ASSERT_EQ(w.LevelFinishEvents(), 1);
            EXPECT_EQ(w.statistics->Events().back().Parameters["result"], reported);
            EXPECT_EQ(w.transition->loads.size(), 1u) << "one way out";
        }
    }
}

// The popup is not opened through the world here. The service gets the recording transition and
// the scene's commands, and the window service double shows whether it asked for a popup.
TEST(ResultScreenService, LeavingWithAnEmptyBufferReportsTheEndAndLoadsTheLobbyAndOtherwiseOpensTheScreen) {
    for (const bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "gathered" : "empty");
        ResultScreenWorld w;
        // Added to the buffer and not applied, because the service decides by what is still in the
        // buffer.
        if (gathered) w.resources->AddResourceToBuffer("stone", 1);
        Game::ResultScreen::Services::ResultScreenService service(
            w.resources, w.scene.Resolve<Infrastructure::Commands::ICommandsService>(), w.transition);
        EXPECT_EQ(service.HasResourceInBuffer(), gathered);
        service.TryShowResultScreen();
        w.loop.Step(2);
        // With something gathered, the count stays 0 and no scene is loaded, since the popup's own
        // buttons do both later.
        EXPECT_EQ(w.LevelFinishEvents(), gathered ? 0 : 1) << "the screen reports it when left";
        EXPECT_EQ(Loaded<LoadLobbySceneCommand>(w), !gathered);
        EXPECT_EQ(w.windows->shown, gathered ? std::vector<Windows::WindowMode>{Windows::WindowMode::Popup}
                                             : std::vector<Windows::WindowMode>{});
    }
}

}  // namespace
