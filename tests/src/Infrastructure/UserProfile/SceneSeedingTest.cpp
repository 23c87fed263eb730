/*
 * Composes the application on an empty save folder, loads a scene and checks that the scene fills
 * the application's profile and wallet with the start data. The application container owns both
 * objects but leaves them unseeded; the scene container resolves the same profile and also holds
 * the controller that seeds it. The save path is global state, so it has to be set before the
 * project is composed.
 */
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace Infrastructure;
using UserProfile::ExtendedUserProfile;

// The composed application on a save folder of its own, as the game runs it.
class SceneSeeding : public ::testing::Test {
protected:
    // The path is process-wide, so the old value is kept for TearDown to put back; otherwise later
    // tests would go on using this fixture's folder.
    void SetUp() override {
        _previous = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(_dir.Path().string());
    }
    void TearDown() override { engine::Application::SetPersistentDataPath(_previous); }

private:
    Tests::TempDir _dir;
    std::string _previous;
};

TEST_F(SceneSeeding, EachSceneSeedsTheApplicationsProfileOnceFromTheAuthoredStartData) {
    for (const char* scene : {Scenes::Game, Scenes::Lobby}) {
        SCOPED_TRACE(scene);
        // A folder per pass keeps the Lobby pass from finding anything the Game pass saved.
        // Declared before the project, it also outlives it.
        Tests::TempDir saves;
        engine::Application::SetPersistentDataPath(saves.Path().string());
        Composition::ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); },
                                            Composition::GameScenes());
        project.Compose();
        auto profile = project.Application().Resolve<ExtendedUserProfile>();
        auto wallet = project.Application().Resolve<Meta::Data::Providers::PlayerCurrencyProvider>();
        EXPECT_FALSE(profile->DataInitialized()) << "the application alone seeds nothing";

        ASSERT_TRUE(project.LoadScene(scene));
        auto* container = project.SceneContainer(scene);
        EXPECT_EQ(container->Resolve<ExtendedUserProfile>(), profile) << "a scene's profile is the application's";
        EXPECT_NE(container->TryResolve<UserProfile::InitializePlayerDataController>(), nullptr);
        EXPECT_TRUE(profile->DataInitialized());
        EXPECT_EQ(profile->PlanetIdToLoad(), std::optional<std::string>("p_1"));
        EXPECT_EQ(profile->OpenedPlanets(), (std::vector<std::string>{"p_1"}));
        EXPECT_EQ(profile->GetOpenedTalents(), (std::vector<std::string>{"base_talent"}));
        EXPECT_EQ(wallet->GetHardCount(), 50);
        // Wrapping the name in a string compares the text, not two char pointers.
        if (std::string(scene) == Scenes::Game) {
            auto planet = container->Resolve<Game::Planet::Providers::PlanetConfigProvider>()->CurrentConfig();
            ASSERT_NE(planet, nullptr) << "seeded before the run's providers start";
            EXPECT_EQ(planet->id, "p_1");
        }

        // The profile and wallet belong to the application and outlive the unloaded scene, so a
        // second grant of 50 would show here as 100.
        project.UnloadScene(scene);
        ASSERT_TRUE(project.LoadScene(scene));
        EXPECT_EQ(wallet->GetHardCount(), 50) << "the next scene seeds nothing";
        EXPECT_EQ(profile->GetTalentLevelIndex("base_talent"), 0);
        project.Dispose();
    }
}

}  // namespace
