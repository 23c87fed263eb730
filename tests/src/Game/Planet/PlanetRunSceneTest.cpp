/*
 * Composes the whole application, loads its Game scene and follows the player's planet through the
 * real container wiring instead of a hand-made world. One test lets the build finish and then
 * disposes the planet; the other unloads the scene while the pool is still filling. Both count the
 * pool's blocks at the end to show that none is missing. The block pool is resolved from the
 * application container, so it can still be stepped and inspected after the scene is unloaded.
 * Each test redirects the persistent data path to a folder of its own and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Blocks/View/CorePart.h"
#include "Game/Planet/View/PlanetView.h"
#include "platform/physics2d/Physics2D.h"
#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "platform/engine/Application.h"
#include "platform/tasks/UnobservedFailureHook.h"
#include "tests/support/FrameLoop.h"

namespace {

using namespace Infrastructure;

// The "Game" scene of the composed application builds the player's planet.
TEST(PlanetRunScene, TheComposedRunSceneBuildsThePlayersPlanet) {
    Tests::FrameLoop loop;
    const std::string previous = engine::Application::PersistentDataPath();
    // The process id keeps test processes that run at the same time out of each other's folder,
    // and the removal below clears what an earlier process with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("drill-planet-run-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    {
        // The project lives in an inner block so that it is destroyed before the data path is
        // restored and the folder removed.
        Composition::ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); },
                                            Composition::GameScenes());
        project.Compose();
        ASSERT_TRUE(project.LoadScene(Scenes::Game));
        di::Container& scene = *project.SceneContainer(Scenes::Game);
        using namespace Commands::SceneCommands;
        EXPECT_EQ(scene.ResolveAll<IPlanetDisposeService>().size(), 1u) << "the lobby command takes the planet down";
        EXPECT_EQ(scene.ResolveAll<IPlanetViewDisposer>().size(), 1u) << "so does the reload command";

        // The scene's own run world builds it at start-up.
        auto* view = scene.Resolve<Game::Planet::Providers::PlanetViewProvider>()->View();
        ASSERT_NE(view, nullptr);
        // The build is asynchronous and advances with the frames, so the loop has to be stepped
        // before the layers can be inspected.
        loop.StepUntil([&] { return view->Creator()->IsPlanetCreated(); });
        EXPECT_TRUE(view->Creator()->IsPlanetCreated()) << "the pool fills and the planet is built";
        EXPECT_GT(view->Creator()->PlanetLayers().size(), 1u);
        EXPECT_FALSE(view->IsAllLayersDestroyed());
        ASSERT_NE(view->CorePart(), nullptr);
        EXPECT_TRUE(view->CorePart()->Collider().IsAlive()) << "the drill can reach the core";
        // The core's collider must belong to the application's physics world, because a collider
        // in another world would never meet the drill.
        EXPECT_EQ(view->CorePart()->Collider().World(), project.Application().Resolve<engine::Physics2D>().get());

        auto pool = project.Application().Resolve<Game::Blocks::Pools::BlockPool>();
        auto dispose = scene.ResolveAll<IPlanetDisposeService>()[0]->DisposePlanetAsync();
        loop.StepUntil([&] { return dispose.IsCompleted(); });
        EXPECT_TRUE(dispose.IsCompletedSuccessfully());
        // The container's children are the pool's blocks, so an equal count of inactive ones means
        // that none is still in use.
        EXPECT_EQ(pool->Pool()->CountInactive(), pool->Container()->ChildCount()) << "every block is back";
        project.UnloadScene(Scenes::Game);
    }
    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(dir);
}

// Leaving the run before its planet is built: the scene's token stops the build, so
// no block is taken after the scene is gone and every block stays in the pool.
TEST(PlanetRunScene, LeavingTheSceneMidBuildLeavesEveryBlockInThePool) {
    Tests::FrameLoop loop;
    std::vector<std::string> failures;
    // Collects the message of each task failure that nobody awaited. The hook captures the local
    // vector by reference, so the previous hook has to be put back before the test returns.
    auto previousHook = tasks::SetUnobservedFailureHook([&](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        } catch (...) {
            failures.emplace_back("?");
        }
    });
    const std::string previous = engine::Application::PersistentDataPath();
    const auto dir = std::filesystem::temp_directory_path() / ("drill-planet-leave-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    {
        Composition::ProjectContext project([](di::Container& c) { Composition::InstallApplication(c); },
                                            Composition::GameScenes());
        project.Compose();
        ASSERT_TRUE(project.LoadScene(Scenes::Game));
        // A handle is used instead of a raw pointer because the view is looked at again after its
        // scene is unloaded, and the handle can then be tested for null first.
        engine::Handle<Game::Planet::View::PlanetView> view =
            project.SceneContainer(Scenes::Game)->Resolve<Game::Planet::Providers::PlanetViewProvider>()->View();
        ASSERT_NE(view.Get(), nullptr);
        // Precondition of the test: with a planet that is already built, unloading the scene would
        // interrupt nothing.
        ASSERT_FALSE(view->Creator()->IsPlanetCreated()) << "the pool is still growing for the planet";
        project.UnloadScene(Scenes::Game);

        auto pool = project.Application().Resolve<Game::Blocks::Pools::BlockPool>();
        // The pool goes on filling after the unload, and its final state is awaited so that the
        // counts below are taken on a full pool.
        loop.StepUntil([&] { return pool->State() == Game::Blocks::Pools::BlockPool::FillState::Initialized; });
        // The extra frames give a build that had wrongly survived the unload time to take blocks
        // or to fail.
        loop.Step(100);
        ASSERT_NE(view.Get(), nullptr);
        EXPECT_FALSE(view->Creator()->IsPlanetCreated());
        EXPECT_TRUE(view->Creator()->PlanetLayers().empty());
        EXPECT_EQ(pool->Pool()->CountInactive(), pool->Container()->ChildCount()) << "no block left the pool";
        EXPECT_TRUE(failures.empty()) << "the build ends as cancelled, not by failing on the gone world: "
                                      << (failures.empty() ? "" : failures.front());
    }
    tasks::SetUnobservedFailureHook(std::move(previousHook));
    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
