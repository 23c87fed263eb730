/*
 * Times how long a planet takes to build from an already loaded layout, including the frames its
 * task is spread over. Frames drives the engine loop and resumes task continuations inside it, so
 * the pool's, the build's and the disposal's tasks only advance while StepUntilDone is stepping.
 * Configs, layout and pool are prepared once; each iteration then creates a fresh ECS world and
 * view, builds, and tears both down with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RunWorld.h"
#include "Ecs/MainAspect.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/MotherShip/Configs/MotherShipConfigReader.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/Planet/View/PlanetViewTemplates.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "platform/core/Event.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"

namespace {

/// Headless frames with task continuations resumed as in the game's frame.
struct Frames {
    engine::TestLoop loop;
    tasks::Scheduler scheduler;
    // Declared after the scheduler so that it is destroyed first: the hooks call into the
    // scheduler through this. For the same reason a Frames object must stay where it was
    // constructed.
    std::vector<core::Subscription> hooks;

    Frames() {
        using engine::LoopPhase;
        using engine::PlayerLoop;
        // Each loop phase ticks only its matching task phase, so a continuation waiting for
        // LateUpdate is not resumed during Update.
        for (auto [loopPhase, taskPhase] : {std::pair{LoopPhase::Update, tasks::FramePhase::Update},
                                            std::pair{LoopPhase::LateUpdate, tasks::FramePhase::LateUpdate}})
            hooks.push_back(PlayerLoop::Add(loopPhase, PlayerLoop::Tasks, "Tasks", [this, phase = taskPhase] {
                scheduler.Tick(phase, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            }));
    }
    template <class T>
    void StepUntilDone(const tasks::Task<T>& task) {
        // The cap keeps a stuck task from hanging the benchmark. Running out of frames is not
        // reported here, so a caller that needs the result has to check the task itself.
        for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) loop.Step();
    }
};

// Builds the largest planet from its level asset on a pool that already holds every
// block it needs, over the frames the build takes; handing the blocks back is not timed.
void BM_PlanetBuild(benchmark::State& state) {
    Frames frames;
    Game::Planet::View::PlanetViewTemplates::Register();
    // Room for every block idle, so the hand-back never shrinks the warm pool.
    auto pool = std::make_shared<Game::Blocks::Pools::BlockPool>(200, 500, 8000, nullptr);
    auto blocks = std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(
        std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(
            Game::Blocks::Configs::PlanetBlocksConfigReader::Load(
                engine::Resources::FilePath("configs/blocks/planet_blocks_config.json"))));
    blocks->Initialize();
    auto player = std::make_shared<Game::Player::Configs::PlayerCreationConfig>(
        Game::Player::Configs::PlayerCreationConfig::Load());
    auto motherShip = std::make_shared<Game::MotherShip::Configs::MotherShipConfig>(
        Game::MotherShip::Configs::MotherShipConfigReader::Load(
            engine::Resources::FilePath("configs/run/mothership_config.json")));
    // Shares the pool that is warmed below, so the planets it creates draw on those blocks.
    Game::Planet::Services::PlanetLevelFactory factory(pool, nullptr, blocks, player, motherShip);
    // Loaded once, before the timed loop, so reading the level asset is not part of the build
    // time.
    const auto layout = factory.LoadLayout(RunBench::kLargestPlanet);

    auto fill = pool->InitializePoolAsync(
        engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath), 200);
    frames.StepUntilDone(fill);
    // The first fill makes 200 blocks; this raises the pool to the layout's full count, so
    // creating blocks is not charged to the first build.
    auto warm = pool->TryResizePoolAsync(static_cast<int>(layout.BlockCount()), 1000);
    frames.StepUntilDone(warm);

    for (auto _ : state) {
        // A new aspect and world per iteration, so no build starts with the entities of the one
        // before.
        auto aspect = std::make_shared<Ecs::MainAspect>();
        auto world = std::make_shared<ecs::World>(aspect);
        auto* view = factory.Instantiate(layout);
        auto build = view->Creator()->CreatePlanetAsync(aspect, nullptr);
        // A large planet is built over frames; they are part of the build.
        frames.StepUntilDone(build);
        if (!build.IsCompletedSuccessfully()) state.SkipWithError("the build did not finish");
        benchmark::DoNotOptimize(view->Creator()->IsPlanetCreated());

        state.PauseTiming();
        auto dispose = view->Creator()->DisposePlanetAsync();
        frames.StepUntilDone(dispose);
        // The blocks have to be back in the pool before the view goes, hence the finished disposal
        // above. The frame after it runs while the timer is still paused, so its work is not
        // charged to the next build.
        engine::Object::Destroy(view->GetGameObject());
        frames.loop.Step();
        world->Destroy();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(layout.BlockCount());
    // The pool is disposed while the loop still exists, and one last frame runs after it.
    pool->Dispose();
    frames.loop.Step();
}
BENCHMARK(BM_PlanetBuild)->Unit(benchmark::kMillisecond);

}  // namespace
