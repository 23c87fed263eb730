/*
 * Runs recipe execution inside the composed game instead of on services built by hand. The fixture
 * points the game's data path at a temporary folder, composes the project, and undoes both at the
 * end. The test loads the lobby, resolves the services from its container, starts a recipe and
 * opens talents, then unloads and reloads the lobby to see what is kept.
 */
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Commands/DebugOpenTalentCommand.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::RecipeExecution::RecipeExecutionType;

// The composed game on a save folder of the test's own.
class RecipeExecutionInLobby : public ::testing::Test {
protected:
    // The data path is switched before Compose, so that what composing reads or saves under it
    // stays in the temporary folder. The earlier path is remembered because the setting is shared
    // by the whole process.
    RecipeExecutionInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // Disposing comes before the path is put back, so a save made on the way out still goes to the
    // temporary folder.
    ~RecipeExecutionInLobby() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    Tests::FrameLoop loop;
    // Declared ahead of project: members are destroyed in reverse order, so the folder outlasts
    // it.
    Tests::TempDir _dir;
    std::string _previous;
    ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                           Infrastructure::Composition::GameScenes()};
};

// The lobby builds both services from the authored databases; the melting talent's
// speed level reaches the melting boosters once, and they stay across scenes.
TEST_F(RecipeExecutionInLobby, BothServicesRunInTheLobbyAndTheSpeedTalentBoostsMelting) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container* lobby = project.SceneContainer(Scenes::Lobby);
    auto melting = lobby->Resolve<Meta::RecipeExecution::Services::MeltingService>();
    auto crafting = lobby->Resolve<Meta::RecipeExecution::Services::CraftingService>();
    EXPECT_EQ(melting->ExecutionType(), RecipeExecutionType::Melting);
    EXPECT_EQ(crafting->ExecutionType(), RecipeExecutionType::Crafting);
    EXPECT_EQ(lobby->ResolveAll<Meta::RecipeExecution::Services::IRecipeExecutionService>().size(), 2u);

    auto profile = lobby->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
    // A new save starts with what the authored databases give away: one melting recipe here and
    // one crafting slot below.
    EXPECT_EQ(profile->GetRecipeExecutionOpenedRecipes(RecipeExecutionType::Melting),
              std::vector<std::string>{"iron_ingot"});
    EXPECT_EQ(profile->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Crafting), 1);

    auto resources = lobby->Resolve<Game::Resources::Providers::PlayerResourcesProvider>();
    resources->AddResource("iron_ore", 10);
    melting->TryStartExecution("iron_ingot");
    EXPECT_TRUE(melting->IsInProgress("iron_ingot"));
    EXPECT_EQ(resources->GetResourceCount("iron_ore"), 0);

    auto debugOpen = lobby->Resolve<Infrastructure::Commands::ICommandsService>()
                         ->GetCommand<Meta::Talents::Commands::DebugOpenTalentCommand>();
    // melting_talent is listed twice, once per level; the boost checked below comes with the
    // second.
    for (const char* id : {"fuel_talent", "drone_talent", "melting_talent", "melting_talent"})
        ASSERT_TRUE(debugOpen->Execute(id)) << id;
    // The boost divides the duration: 30 / 1.25 = 24. Crafting stays at 30 because it has a
    // booster service of its own.
    EXPECT_FLOAT_EQ(melting->GetDurationWithBoosterValue(30), 24.f) << "x1.25 from the second level";
    EXPECT_FLOAT_EQ(crafting->GetDurationWithBoosterValue(30), 30.f);
    project.UnloadScene(Scenes::Lobby);

    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    // The earlier container went with the unloaded scene, so the pointer has to be fetched again
    // before anything is resolved.
    lobby = project.SceneContainer(Scenes::Lobby);
    auto again = lobby->Resolve<Meta::RecipeExecution::Services::MeltingService>();
    // Applying the boost once more on reload would shorten the time further, to 19.2 s if it were
    // multiplied twice.
    EXPECT_FLOAT_EQ(again->GetDurationWithBoosterValue(30), 24.f) << "kept, not added again";
    // The execution started before the unload is still found by the newly resolved service.
    EXPECT_TRUE(again->IsInProgress("iron_ingot"));
}

}  // namespace
