/*
 * Supplies planet tests with block configs, generated layouts and a run world that can build them
 * without baked files. Layout turns block counts into saved layers with their neighbour links,
 * Planet puts such data on a new game object, and Build steps the frame loop until the creator's
 * task ends. The pool is filled in the constructor and shared by the planets made from the same
 * world. Planet only assembles the objects, so a view has no built layers before Build is called.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Pools/BlockPool.h"
#include "Game/Planet/Data/LayerSortOrder.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/Planet/View/PlanetViewTemplates.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Object.h"
#include "tests/support/FrameLoop.h"

namespace PlanetTests {

using Game::Planet::View::PlanetCreator;
using Game::Planet::View::PlanetView;

// The durability level follows from the id as its remainder by 3, so ids 1, 2 and 3 give levels 1,
// 2 and 0.
inline std::shared_ptr<Game::Blocks::Configs::BlockConfig> Config(int id, std::string name, int health = 100) {
    auto config = std::make_shared<Game::Blocks::Configs::BlockConfig>();
    config->id = id;
    config->blockName = std::move(name);
    config->health = health;
    config->durabilityLevel = id % 3;
    return config;
}

/// Stored layers of `counts` blocks on rings around the centre, each block linked
/// left and right around its ring and to block 0 of the next ring in as its lower
/// neighbour, with indices counted in the sorted layer order.
inline Game::Planet::View::SavedData Layout(
    const std::vector<std::size_t>& counts,
    const std::vector<std::shared_ptr<Game::Blocks::Configs::BlockConfig>>& configs) {
    const std::vector<std::size_t> sorted = Game::Planet::Data::LayerSortOrder::Of(counts);
    std::vector<int32_t> sortedIndexOf(counts.size());
    // Inverts the order: sorted maps a sorted place to a stored layer, while the links need the
    // sorted place of a stored layer. If sorted is {2, 0, 1}, then sortedIndexOf becomes {1, 2,
    // 0}.
    for (std::size_t s = 0; s < sorted.size(); ++s) sortedIndexOf[sorted[s]] = static_cast<int32_t>(s);
    Game::Planet::View::SavedData saved;
    for (std::size_t stored = 0; stored < counts.size(); ++stored) {
        auto& layer = saved.data.emplace_back();
        // Configs are reused in turn when there are fewer of them than layers, so the list must
        // not be empty.
        layer.config = configs[stored % configs.size()];
        // Layers are stored from the outside in: with two counts the radii are 4 and 3, and the
        // last stored ring always has radius 3.
        layer.radius = 2.f + static_cast<float>(counts.size() - stored);
        const int32_t self = sortedIndexOf[stored];
        const int32_t n = static_cast<int32_t>(counts[stored]);
        for (int32_t b = 0; b < n; ++b) {
            auto& block = layer.blocksTRSData.emplace_back();
            // The blocks stand 0.3 apart on a line at the height of the radius, and the scale
            // grows by 0.01 per block, so the stored transforms within a layer differ from one
            // another.
            block.pos = {static_cast<float>(b) * 0.3f, layer.radius, 0.f};
            block.scale = 1.f + static_cast<float>(b) * 0.01f;
            block.leftNeighbor = {self, (b + 1) % n};
            // Adding n before the remainder keeps the index from going negative: for b = 0 and n =
            // 3 it gives 2. In a ring of one block both links point to the block itself.
            block.rightNeighbor = {self, (b + n - 1) % n};
            // The innermost ring gets no lower neighbours. For the others, the next ring needs at
            // least one block, because the link names its block 0.
            if (stored + 1 < counts.size()) block.lowerNeighbors.push_back({sortedIndexOf[stored + 1], 0});
        }
    }
    return saved;
}

/// A run world, a warm block pool and planets built from hand-made layouts.
struct PlanetTestWorld {
    Tests::FrameLoop loop;
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    std::shared_ptr<ecs::World> world = std::make_shared<ecs::World>(aspect);
    std::shared_ptr<Game::Blocks::Pools::BlockPool> pool;
    std::shared_ptr<Game::Blocks::Configs::BlockConfig> coreConfig = Config(100, "Core", 800);

    explicit PlanetTestWorld(int prewarm = 50, int maxLobby = 6000) {
        // The templates have to be registered before Fill looks up the block prefab by its path.
        Game::Planet::View::PlanetViewTemplates::Register();
        coreConfig->viewTemplate = Game::Planet::View::PlanetViewTemplates::CorePath;
        pool = std::make_shared<Game::Blocks::Pools::BlockPool>(prewarm, 500, maxLobby, nullptr);
        // A prewarm of 0 leaves the pool without its initial fill, so a test can call Fill itself
        // at a moment of its choosing.
        if (prewarm > 0) Fill(prewarm);
    }
    // The destructor body runs before the members are destroyed, so the pool is disposed while the
    // frame loop and the world still exist.
    ~PlanetTestWorld() { pool->Dispose(); }

    void Fill(int prewarm) {
        auto fill = pool->InitializePoolAsync(
            engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath), prewarm);
        loop.StepUntil([&] { return fill.IsCompleted(); });
    }

    PlanetView* Planet(Game::Planet::View::SavedData saved) {
        engine::GameObject* root = engine::GameObject::Create("Planet");
        auto* creator = root->AddComponent<PlanetCreator>();
        creator->coreConfig = coreConfig;
        creator->blockAddRotation = 180.f;
        creator->saveData = std::move(saved);
        auto* view = root->AddComponent<PlanetView>();
        view->creator = creator;
        view->Construct(nullptr, pool);
        return view;
    }

    /// Builds and steps until the build ends (built, failed or cancelled).
    tasks::Task<void> Build(PlanetView& view, tasks::CancellationToken token = {}) {
        // The task is returned even when it failed or was cancelled, so the caller has to check
        // how it ended.
        auto build = view.Creator()->CreatePlanetAsync(aspect, nullptr, token);
        loop.StepUntil([&] { return build.IsCompleted(); });
        return build;
    }

    int Idle() const { return pool->Pool()->CountInactive(); }
};

}  // namespace PlanetTests
