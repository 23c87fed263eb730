/*
 * Checks how a planet's blocks return to the pool: spread over frames, at once when the scene
 * ends, on destruction of the planet, and not at all when the application quits. Tests build a
 * planet first and then dispose of it, either through the creator or through PlanetDisposeService,
 * which also stops the ECS level held by the bootstrap. Progress is read from run.Idle(), the
 * pool's count of free blocks, between steps of run.loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Ecs/EcsBootstrap.h"
#include "Ecs/InjectEcsData.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetDisposeService.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "PlanetTestWorld.h"
#include "platform/engine/Application.h"

namespace {

using Game::Blocks::View::BlockPart;
using PlanetTests::PlanetTestWorld;

TEST(PlanetDispose, HandsBlocksBackSixHundredAFrameThenShrinksThePool) {
    PlanetTestWorld run(50, 700);  // holds up to 1400 idle blocks
    auto config = PlanetTests::Config(1, "Stone");
    auto* view = run.Planet(PlanetTests::Layout({700, 600}, {config}));
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    ASSERT_EQ(run.Idle(), 0);
    // A handle and not a raw pointer, because shrinking the pool may destroy this block; Get() is
    // tested for null before the block is used below.
    engine::Handle<BlockPart> killed = view->Creator()->Layers()[0]->parts[0];

    auto provider = std::make_shared<Game::Planet::Providers::PlanetViewProvider>();
    provider->SetPlanetView(view);
    auto bootstrap = std::make_shared<Ecs::EcsBootstrap>(
        std::make_shared<Ecs::InjectEcsData>(std::vector<std::shared_ptr<Ecs::IEcsInjectable>>{}),
        std::make_shared<Ecs::MainAspectProvider>());
    Game::Planet::Services::PlanetDisposeService service(bootstrap, provider);
    auto dispose = service.DisposePlanetAsync();
    EXPECT_TRUE(bootstrap->IsDisposedLevel()) << "the systems stop before the blocks go back";

    // Frame waits follow the 600th and the 1200th block, counted across layers.
    std::vector<int> idle{run.Idle()};
    for (int frame = 0; frame < 2; ++frame) {
        run.loop.Step();
        idle.push_back(run.Idle());
    }
    EXPECT_EQ(idle[0], 600);
    EXPECT_EQ(idle[1], 1200);
    // The last 100 blocks return in this frame. The shrink from 1300 to 700 may already have
    // begun, so just the lower bound is certain.
    EXPECT_GE(idle[2], 700) << "all 1300 back, then the lobby shrink begins";
    run.loop.StepUntil([&] { return dispose.IsCompleted(); });
    ASSERT_TRUE(dispose.IsCompletedSuccessfully());
    EXPECT_EQ(run.Idle(), 700) << "shrunk to the lobby maximum";
    EXPECT_TRUE(view->Creator()->PlanetLayers().empty());

    // A returned block no longer counts for the old planet's layers.
    const int before = view->Creator()->Layers()[0]->BlocksRemaining();
    // Killing a block normally lowers the count of its layer; after the hand-back that tie must be
    // cut, or a reused block would change the old planet.
    if (BlockPart* part = killed.Get()) part->Kill(*config);
    EXPECT_EQ(view->Creator()->Layers()[0]->BlocksRemaining(), before);
}

// No step of the loop follows the cancel: the remaining 700 blocks must come back inside
// scene.Cancel() itself, as an ending scene may give no further frames.
TEST(PlanetDispose, TheSceneEndingMidHandBackReturnsTheRestAtOnce) {
    PlanetTestWorld run(50, 700);
    auto* view = run.Planet(PlanetTests::Layout({700, 600}, {PlanetTests::Config(1, "Stone")}));
    tasks::CancellationSource scene;
    // The token goes in with the build and also governs the later hand-back, because
    // DisposePlanetAsync takes none.
    auto build = run.Build(*view, scene.Token());
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    auto dispose = view->Creator()->DisposePlanetAsync();
    EXPECT_EQ(run.Idle(), 600);
    scene.Cancel();
    EXPECT_EQ(run.Idle(), 1300);
    EXPECT_TRUE(dispose.IsCompleted());
}

TEST(PlanetDispose, APlanetThatGoesWithoutTheHandBackStillReturnsItsBlocks) {
    PlanetTestWorld run;
    auto* view = run.Planet(PlanetTests::Layout({70, 60}, {PlanetTests::Config(1, "Stone")}));
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    ASSERT_EQ(run.Idle(), 0);
    // Destroys the planet without calling DisposePlanetAsync. The blocks must get back into the
    // container and not be destroyed along with the planet's objects.
    engine::Object::Destroy(view->GetGameObject());
    run.loop.Step();
    EXPECT_EQ(run.Idle(), 130);
    // All 130 objects still exist; an idle count alone would not show that they are back under the
    // container.
    EXPECT_EQ(run.pool->Container()->ChildCount(), 130);
}

TEST(PlanetDispose, LeavingWhileTheApplicationQuitsHandsNothingBack) {
    // Quitting cannot be undone in this process, so the quit happens in a child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed expectations in the child would not reach the parent, so its checks are folded into
    // the exit code: 0 when build and dispose succeeded, no block is idle and both layers are
    // still listed.
    EXPECT_EXIT(
        {
            PlanetTestWorld run;
            auto* view = run.Planet(PlanetTests::Layout({70, 60}, {PlanetTests::Config(1, "Stone")}));
            auto build = run.Build(*view);
            engine::Application::RaiseQuit();
            auto dispose = view->Creator()->DisposePlanetAsync();
            const bool ok = build.IsCompletedSuccessfully() && dispose.IsCompletedSuccessfully() && run.Idle() == 0 &&
                            view->Creator()->PlanetLayers().size() == 2;
            std::_Exit(ok ? 0 : 1);  // no exit handlers: the planet is left as it is
        },
        ::testing::ExitedWithCode(0), "");
}

// A run that never got its planet must still be able to leave for the lobby.
TEST(PlanetDispose, ARunWithoutAPlanetViewStopsItsSystemsAndHasNothingToHandBack) {
    PlanetTestWorld run;
    auto provider = std::make_shared<Game::Planet::Providers::PlanetViewProvider>();
    // No view was ever set, so the returned task must already be complete; nothing here steps the
    // loop.
    auto alone = provider->DisposePlanetAsync();
    ASSERT_TRUE(alone.IsCompleted());
    EXPECT_TRUE(alone.IsCompletedSuccessfully());

    auto bootstrap = std::make_shared<Ecs::EcsBootstrap>(
        std::make_shared<Ecs::InjectEcsData>(std::vector<std::shared_ptr<Ecs::IEcsInjectable>>{}),
        std::make_shared<Ecs::MainAspectProvider>());
    // The service gets the same empty provider. It still has to stop the level first, and its task
    // must finish without a fault for the caller to go on.
    Game::Planet::Services::PlanetDisposeService service(bootstrap, provider);
    auto dispose = service.DisposePlanetAsync();
    EXPECT_TRUE(bootstrap->IsDisposedLevel());
    ASSERT_TRUE(dispose.IsCompleted());
    EXPECT_TRUE(dispose.IsCompletedSuccessfully()) << "the lobby command goes on to load the lobby";
}

}  // namespace
