#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/engine/Application.h"
#include "src/Support/FrameLoop.h"

namespace {

using namespace Infrastructure;

// The "Game" scene of the composed application builds the player's planet.
TEST(PlanetRunScene, TheComposedRunSceneBuildsThePlayersPlanet) {
    Tests::FrameLoop loop;
    const std::string previous = engine::Application::PersistentDataPath();
    const auto dir = std::filesystem::temp_directory_path() / ("drill-planet-run-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    {
        Composition::ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); },
                                            Composition::GameScenes());
        project.Compose();
        ASSERT_TRUE(project.LoadScene(Scenes::Game));
        di::Container& scene = *project.SceneContainer(Scenes::Game);
        using namespace Commands::SceneCommands;
        EXPECT_EQ(scene.ResolveAll<IPlanetDisposeService>().size(), 1u) << "the lobby command takes the planet down";
        EXPECT_EQ(scene.ResolveAll<IPlanetViewDisposer>().size(), 1u) << "so does the reload command";

        // The planet row alone, on the scene's injectables, as the run's bootstrap hands them over.
        auto aspect = std::make_shared<Ecs::MainAspect>();
        ecs::World world(aspect);
        ecs::SystemGroup group(world, "Update Systems");
        scene.Resolve<Ecs::InjectEcsData>()->InjectInSystems(group);
        group.Add<Game::Planet::Ecs::Systems::PlanetCreateSystem>();
        group.Init();

        auto* view = scene.Resolve<Game::Planet::Providers::PlanetViewProvider>()->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(aspect->Planet.Size(), 1u);
        loop.StepUntil([&] { return view->Creator()->IsPlanetCreated(); });
        EXPECT_TRUE(view->Creator()->IsPlanetCreated()) << "the pool fills and the planet is built";
        EXPECT_GT(view->Creator()->PlanetLayers().size(), 1u);
        EXPECT_FALSE(view->IsAllLayersDestroyed());

        auto pool = project.Application().Resolve<Game::Blocks::Pools::BlockPool>();
        auto dispose = scene.ResolveAll<IPlanetDisposeService>()[0]->DisposePlanetAsync();
        loop.StepUntil([&] { return dispose.IsCompleted(); });
        EXPECT_TRUE(dispose.IsCompletedSuccessfully());
        EXPECT_EQ(pool->Pool()->CountInactive(), pool->Container()->ChildCount()) << "every block is back";
        group.Destroy();
        project.UnloadScene(Scenes::Game);
    }
    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
