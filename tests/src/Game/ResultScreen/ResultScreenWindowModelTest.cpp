/*
 * Sets up a ResultScreenWorld, opens the popup, and checks what the model answers together with
 * what the view shows. Profile, wallet and config are changed before Open(), because that is where
 * the model is built and the view filled. The cases cover the restart offer, the planet name, the
 * choice of picture and title, and the wallet counters.
 */
#include "tests/src/Game/ResultScreen/ResultScreenWorld.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ResultScreenTests::LevelResult;
using ResultScreenTests::ResultScreenWorld;

// The first three rows show that each ending other than the core's allows a restart. The last
// three each change one condition and lose it.
TEST(ResultScreenWindowModel, RestartIsOfferedOnlyAfterTheTutorialAndNeverAfterTheCoreOrOnACompletedPlanet) {
    struct Case {
        const char* name;
        LevelResult result;
        bool planetCompleted;
        bool tutorialCompleted;
        bool restart;
    };
    const Case cases[] = {
        {"fuel ran out after the tutorial", LevelResult::OutOfFuel, false, true, true},
        {"storage full after the tutorial", LevelResult::ReachMaxCapacity, false, true, true},
        {"left through the window after the tutorial", LevelResult::ExitFromUI, false, true, true},
        {"during the tutorial", LevelResult::OutOfFuel, false, false, false},
        {"core destroyed", LevelResult::CoreDestroyed, false, true, false},
        {"completed planet", LevelResult::OutOfFuel, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultScreenWorld w;
        w.profile->LevelResultData().UpdateCompleteLevelResult(c.result);
        if (c.planetCompleted) w.profile->AddCompletedPlanet("p_1");
        if (c.tutorialCompleted) w.profile->TutorialsData().MarkAsCompleted("CORE_GAMEPLAY_1");
        w.Open();
        // The model's answer and the button's state are compared separately, so a presenter that
        // ignores the model fails too.
        EXPECT_EQ(w.model->NeedShowRestart("p_1"), c.restart);
        EXPECT_EQ(w.view->restartButton->GetGameObject()->ActiveSelf(), c.restart);
    }
}

TEST(ResultScreenWindowModel, NamesThePlanetAndTakesTheFirstPictureListedForTheResult) {
    ResultScreenWorld w;
    // The world lists CoreDestroyed first and OutOfFuel second. Inserting at index 1 puts this
    // entry ahead of the existing fuel entry, so two entries match and the earlier one must win.
    w.config->resultIconInfos.insert(w.config->resultIconInfos.begin() + 1,
                                     {LevelResult::OutOfFuel, {"ship", "FIRST FUEL ENTRY"}});
    w.profile->LevelResultData().UpdateCompleteLevelResult(LevelResult::OutOfFuel);
    w.Open();
    // The config's "Cinder" is shown in capitals, followed by the planet's number.
    EXPECT_EQ(w.model->GetPlanetName(), "CINDER №1");
    EXPECT_EQ(w.view->planetNameText->GetText(), "CINDER №1");
    ASSERT_NE(w.model->GetResultData(), nullptr);
    EXPECT_EQ(w.view->resultTitleText->GetText(), "FIRST FUEL ENTRY");
}

TEST(ResultScreenWindowModel, AResultWithoutAPictureShowsNoneAndLogs) {
    Tests::LogCapture log;
    ResultScreenWorld w;
    // With no entries left, the lookup for OutOfFuel finds nothing and the model returns null,
    // which the view has to cope with.
    w.config->resultIconInfos.clear();
    w.profile->LevelResultData().UpdateCompleteLevelResult(LevelResult::OutOfFuel);
    // Gathering three stones gives the popup a line to show, which proves that a missing picture
    // does not stop the filling.
    w.EndRun(LevelResult::OutOfFuel, {{"stone", 3}}, 0);
    w.Open();
    EXPECT_EQ(w.model->GetResultData(), nullptr);
    EXPECT_EQ(w.view->resultTitleText->GetText(), "");
    EXPECT_FALSE(w.view->droneImage->Enabled()) << "no blank picture";
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("No result data for OutOfFuel")));
    EXPECT_EQ(w.ResourceLineTexts(w.view->ResourceContainer()), std::vector<std::string>{"Stone 3"})
        << "the rest of the screen is filled";
}

TEST(ResultScreenWindowModel, TheWalletCountersAddTheDisplayOffsets) {
    ResultScreenWorld w;
    w.fly.wallet->AddCoins(100);
    w.fly.wallet->AddHard(30);
    // The offsets change what is displayed: 100 - 40 gives 60 coins and 30 + 5 gives 35 hard
    // currency.
    w.fly.wallet->UpdateFakeCoins(-40);
    w.fly.wallet->UpdateFakeHard(5);
    w.Open();
    EXPECT_EQ(w.model->GetCoinsAmount(), 60.0);
    EXPECT_EQ(w.model->GetHardAmount(), 35.0);
}

}  // namespace
