/*
 * Sets up the world the damage tests share: a ship, configs for three block kinds, an effect
 * factory without templates, and blocks whose damage calls are written down. AddBlock gives an
 * entity its block and health components and points both of its view interfaces at one recorder,
 * which Record then finds by order of creation. The factory starts out empty, so RegisterEffect
 * has to come before the system that should play the effect.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/IDamageable.h"
#include "Game/Blocks/View/IHealthOwner.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/Scheduler.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace DamageTest {

/// Writes down what the damage systems call on a block.
struct RecordingBlock final : Game::Blocks::View::IDamageable, Game::Blocks::View::IHealthOwner {
    std::vector<std::pair<float, int>> damages;  // (health fraction, stage)
    // A count and not a flag, so a block killed twice would show.
    int kills = 0;
    // Stores the values just as they arrive; a fraction below zero stays visible to the test.
    void Damage(float hpPart, int stageIndex) override { damages.emplace_back(hpPart, stageIndex); }
    void Kill(const Game::Blocks::Configs::BlockConfig&) override { ++kills; }
};

/// A ship, block kinds 1 (plain), 2 (explodes by itself) and 100 (core), and blocks of
/// them on entities the way planet creation makes them.
struct DamageTestWorld : ShipTest::ShipTestWorld {
    static constexpr int Plain = 1;
    static constexpr int Exploding = 2;
    static constexpr int Core = 100;

    DamageTestWorld() {
        std::vector<std::shared_ptr<const Game::Blocks::Configs::BlockConfig>> kinds;
        for (int id : {Plain, Exploding, Core}) {
            auto config = std::make_shared<Game::Blocks::Configs::BlockConfig>();
            config->id = id;
            // Of the three kinds, only Exploding gets true here.
            config->useExplosionEffect = id == Exploding;
            kinds.push_back(config);
        }
        configs = std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(
            std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(kinds));
        configs->Initialize();
        // AddShip returns the view and writes the new entity to ship.
        shipView = AddShip(&ship);
    }

    /// An effect that lives a while, so every play this frame is a child of the root.
    void RegisterEffect(Game::FX::VfxId id) {
        vfx->Register(id, std::make_shared<engine::Prefab>("vfx/test", [](engine::GameObject& root) {
                          auto* particles = root.AddComponent<engine::ParticleSystem>();
                          particles->Main().duration = 5.f;
                          particles->Main().startLifetime = 5.f;
                          particles->Main().loop = false;
                          // Without this an instance could start on its own before the factory
                          // plays it.
                          particles->Main().playOnAwake = false;
                      }));
    }
    // Counts the children of the root, active or not. That equals the number of plays because
    // these templates prewarm nothing and live for seconds: an instance that had finished could be
    // used again without adding a child.
    int PlayedEffects() const { return vfx->Root()->GetTransform()->ChildCount(); }

    ecs::Entity AddBlock(int kind, float health, int durability = 0) {
        auto& a = Aspect();
        const ecs::Entity block = a.BlockId.NewEntity();
        a.BlockId.Get(block).ID = kind;
        auto* go = engine::GameObject::Create("block");
        a.Block.Add(block).Reference = go->AddComponent<Game::Blocks::View::BlockPart>();
        a.BlockDurabilityLevel.Add(block).Level = durability;
        auto& h = a.Health.Add(block);
        // A new block starts at full health, so its first fraction is measured against the same
        // value.
        h.Current = h.Max = health;
        records.push_back(std::make_unique<RecordingBlock>());
        // The entity holds a plain pointer while records owns the object. The unique_ptr keeps
        // that address valid when the vector grows.
        a.Damageable.Add(block).Damageable = records.back().get();
        a.HealthOwner.Add(block).Owner = records.back().get();
        // The tag is added for this kind alone, so a core block differs from the others by its tag
        // as well as its id.
        if (kind == Core) a.CoreTag.Add(block);
        return block;
    }
    // The index counts AddBlock calls from 0, and at() throws if there was no such block.
    RecordingBlock& Record(std::size_t index) { return *records.at(index); }

    // Declared before vfx, so it is built earlier and destroyed later than the factory member.
    tasks::Scheduler scheduler;  // effects play only where tasks can continue
    std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> configs;
    std::shared_ptr<Game::FX::VfxFactory> vfx = std::make_shared<Game::FX::VfxFactory>();
    std::vector<std::unique_ptr<RecordingBlock>> records;
    Game::Player::View::PlayerView* shipView = nullptr;
    ecs::Entity ship = ecs::NullEntity;
};

}  // namespace DamageTest
