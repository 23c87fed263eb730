/*
 * Runs the trophy track inside the fully composed game, with real scenes and a temporary save
 * folder. The profile and the missions live for the whole application, while the trophy service
 * belongs to a scene and is created again with each one. The tests load and unload the game and
 * lobby scenes to check what passes between them through the profile: parked experience, collected
 * rewards and mission rewards that need a scene to receive them.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Trophies/Services/TrophyContentProcessor.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;
using Meta::Trophies::Services::TrophyService;

// The composed game on a save folder of the test's own.
class TrophiesInApplication : public ::testing::Test {
protected:
    // The current data path is remembered before it is replaced, and the temporary folder is set
    // before Compose so that the composed game works on it from the start.
    TrophiesInApplication() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
        profile = project.Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    }
    ~TrophiesInApplication() override {
        // The project is disposed while the temporary path is still set, so whatever it saves on
        // the way out stays away from the previous folder. The folder object is declared before
        // the project and therefore outlives it.
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }
    // Gives a reference into the live profile, so each call sees the current state, whichever
    // scene's service changed it.
    Meta::Trophies::Data::TrophySaveData& Track() { return profile->TrophiesData(); }

    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
};

TEST_F(TrophiesInApplication, ExperienceParkedInALeftRunReachesTheTrackWhenTheLobbyStarts) {
    ASSERT_TRUE(project.LoadScene(Scenes::Game));
    // The pointer is kept after the scene is unloaded. As the old service stays alive, the lobby's
    // service cannot reuse its address, and comparing the two pointers below is meaningful.
    auto run = project.SceneContainer(Scenes::Game)->Resolve<TrophyService>();
    run->AddExperienceToBuffer(130);    // as destroyed blocks do
    project.UnloadScene(Scenes::Game);  // left through the interface: nothing applied at the end
    EXPECT_EQ(Track().ExperienceBuffer, 130);

    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    auto lobby = project.SceneContainer(Scenes::Lobby)->Resolve<TrophyService>();
    EXPECT_NE(lobby, run) << "one track service per scene";
    EXPECT_EQ(Track().ExperienceBuffer, 0);
    // Starting the lobby empties the buffer into the track: 130 - 100 = 30 is left over and the
    // level goes from 0 to 1. The saved level counts from 0, so level 1 means the second entry,
    // "trophy_2".
    EXPECT_EQ(Track().Level, 1) << "the first level takes 100";
    EXPECT_EQ(Track().Experience, 30);
    EXPECT_EQ(lobby->GetCurrentLevel().Id, "trophy_2");
    EXPECT_TRUE(project.SceneContainer(Scenes::Lobby)
                    ->Resolve<Meta::Trophies::Services::TrophyProvider>()
                    ->IsAvailable("trophy_1"));
}

TEST_F(TrophiesInApplication, ACollectedTrophysContentIsGrantedInTheLobby) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container& lobby = *project.SceneContainer(Scenes::Lobby);
    auto track = lobby.Resolve<TrophyService>();
    auto wallet = lobby.Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
    // One call raises the track by at most one level, however large the amount, so five trophies
    // take five calls.
    for (int i = 0; i < 5; ++i) track->AddExperience(1000);  // opens trophy_1 .. trophy_5
    // Each amount is read just before the trophy is collected and processed, so the checks measure
    // only what that one reward adds and do not depend on what a new profile starts with.
    const double hard = wallet->GetHardCount();
    lobby.Resolve<Meta::Trophies::Services::TrophyContentProcessor>()->ProcessContent(track->CollectTrophy("trophy_1"));
    EXPECT_EQ(wallet->GetHardCount(), hard + 20);
    const int chests = profile->ChestData().GetChests("chest_1");
    lobby.Resolve<Meta::Trophies::Services::TrophyContentProcessor>()->ProcessContent(track->CollectTrophy("trophy_3"));
    EXPECT_EQ(profile->ChestData().GetChests("chest_1"), chests + 1);
    const size_t modules = profile->AllModules().size();
    lobby.Resolve<Meta::Trophies::Services::TrophyContentProcessor>()->ProcessContent(track->CollectTrophy("trophy_5"));
    ASSERT_EQ(profile->AllModules().size(), modules + 1);
    EXPECT_EQ(profile->AllModules().back()->ID, "module_drill");
    EXPECT_EQ(profile->AllModules().back()->level, 0);
}

TEST_F(TrophiesInApplication, AMissionClaimedInTheLobbyPaysThroughItsSceneAndWaitsElsewhere) {
    // Both services come from the application container, so the mission's progress survives
    // loading and unloading scenes.
    auto missions = project.Application().Resolve<Meta::Missions::Services::BaseMissionsService>();
    auto quests = project.Application().Resolve<Meta::Quests::Services::QuestsWrapper>();
    missions->LaunchMission("q_first_fuel");  // upgrade the fuel tank: 100 coins and 20 experience
    quests->CheckProgress(Meta::Quests::QuestType::OpenTalent, 1, "fuel_talent");
    ASSERT_TRUE(missions->IsMissionGoalReached("q_first_fuel"));
    // The refusal does not use the reward up: the same call succeeds once the lobby is loaded, and
    // is refused again after the mission is complete.
    EXPECT_FALSE(missions->TryGetReward("q_first_fuel")) << "no scene to take the trophy experience";

    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    const int32_t experience = Track().Experience;
    ASSERT_TRUE(missions->TryGetReward("q_first_fuel"));
    EXPECT_EQ(Track().Experience, experience + 20);
    EXPECT_TRUE(missions->IsMissionComplete("q_first_fuel"));
    EXPECT_FALSE(missions->TryGetReward("q_first_fuel"));
    // With the lobby gone there is no longer a receiver for trophy experience, so the next
    // mission's reward is held back as the first one was before the lobby was loaded.
    project.UnloadScene(Scenes::Lobby);

    missions->LaunchMission("q_mine_iron");
    quests->CheckProgress(Meta::Quests::QuestType::ResourceMining, 20, "iron_ore");
    EXPECT_FALSE(missions->TryGetReward("q_mine_iron")) << "the lobby's receiver went with it";
}

}  // namespace
