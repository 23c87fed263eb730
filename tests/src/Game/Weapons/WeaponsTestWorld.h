/*
 * Provides the shared world for the rocket and orb tests, in which real systems run without the
 * game's bootstrap. A test constructs it, adds request components and blocks, calls Start and then
 * advances time with Frame, Frames or FramesUntil. Each frame passes through the loop, the update
 * group, the late group and physics in turn. The results are read back through Aspect, Rockets,
 * Orbs and HitByModule. Views can also be tested without Start, since Frame then runs only the
 * loop and physics.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../Blocks/BlockTestWorld.h"
#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/Orbs/Ecs/Systems/CreateOrbsSystem.h"
#include "Game/Orbs/Ecs/Systems/DestroyOrbsOnLevelCompleteSystem.h"
#include "Game/Orbs/Ecs/Systems/RotateOrbsSystem.h"
#include "Game/Orbs/Ecs/Systems/SetupOrbsSystem.h"
#include "Game/Orbs/Factories/OrbViewFactory.h"
#include "Game/Orbs/Pools/OrbViewPool.h"
#include "Game/Orbs/View/OrbView.h"
#include "Game/Orbs/View/OrbViewTemplate.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "Game/Rockets/Ecs/Systems/CreateRocketsSystem.h"
#include "Game/Rockets/Ecs/Systems/DestroyRocketsOnLevelCompleteSystem.h"
#include "Game/Rockets/Ecs/Systems/MoveRocketsSystem.h"
#include "Game/Rockets/Ecs/Systems/SetupRocketsSystem.h"
#include "Game/Rockets/Factories/RocketsFactory.h"
#include "Game/Rockets/Pools/RocketViewPool.h"
#include "Game/Rockets/View/RocketView.h"
#include "Game/Rockets/View/RocketViewTemplate.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/FrameLoop.h"

namespace WeaponsTests {

/// A frame loop with tasks and tweens, a run world with a ship at the origin (rocket
/// launch point at (0, 0.4), orbit centre at the origin) whose input is on, a physics
/// world with blocks in it, and the real pools and factories of rockets and orbs. The
/// update group holds the weapons' setups, the cooldown count and their run systems in
/// the run's order; the late group their level-complete teardown. Hits are left marked
/// (no damage system), so tests read them.
struct WeaponsTestWorld {
    // Declared first so that it is constructed before the objects below and destroyed after them.
    // The later members also depend on the order: the world takes the aspect, the pools take the
    // physics world and the factories take the pools.
    Tests::FrameLoop loop;
    // Gravity is zero, so bodies move only when something moves them.
    std::shared_ptr<engine::Physics2D> physics = std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f});
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    std::shared_ptr<ecs::World> world = std::make_shared<ecs::World>(aspect);
    std::shared_ptr<Game::Rockets::Pools::RocketViewPool> rocketPool =
        std::make_shared<Game::Rockets::Pools::RocketViewPool>(
            std::make_shared<engine::Prefab>(Game::Rockets::View::RocketViewTemplate::Path,
                                             &Game::Rockets::View::RocketViewTemplate::Build),
            physics);
    std::shared_ptr<Game::Rockets::Factories::RocketsFactory> rocketsFactory =
        std::make_shared<Game::Rockets::Factories::RocketsFactory>(rocketPool);
    std::shared_ptr<Game::Orbs::Pools::OrbViewPool> orbPool = std::make_shared<Game::Orbs::Pools::OrbViewPool>(
        std::make_shared<engine::Prefab>(Game::Orbs::View::OrbViewTemplate::Path,
                                         &Game::Orbs::View::OrbViewTemplate::Build),
        physics);
    std::shared_ptr<Game::Orbs::Factories::OrbViewFactory> orbFactory =
        std::make_shared<Game::Orbs::Factories::OrbViewFactory>(orbPool);
    std::shared_ptr<Game::FX::VfxFactory> vfx = std::make_shared<Game::FX::VfxFactory>();
    // Both groups stay null until Start; Frame tests for that.
    std::unique_ptr<ecs::SystemGroup> update;
    std::unique_ptr<ecs::SystemGroup> late;
    // Not owned here: the component belongs to its game object.
    Game::Player::View::PlayerView* ship = nullptr;
    // The entity that carries Movement and EnableInput; SetInput adds or removes DisableInput on
    // it.
    ecs::Entity input = ecs::NullEntity;

    // Builds only the parts of the ship that the weapons look up, then registers it with the
    // player entity. All of this has to be there before Start, because the setup systems run
    // inside it.
    WeaponsTestWorld() {
        auto* go = engine::GameObject::Create("ship");
        ship = go->AddComponent<Game::Player::View::PlayerView>();
        auto* launch = engine::GameObject::Create("RocketLaunchPoint");
        // The launch point is a child of the ship, so its offset of 0.4 is local and moves along
        // with the ship.
        launch->GetTransform()->SetParent(go->GetTransform(), false);
        launch->GetTransform()->SetLocalPosition({0.f, 0.4f, 0.f});
        ship->rocketLaunchPoint = launch->GetTransform();
        auto* centre = engine::GameObject::Create("CameraTarget");
        centre->GetTransform()->SetParent(go->GetTransform(), false);
        ship->cameraTarget = centre->GetTransform();
        const ecs::Entity entity = aspect->PlayerTag.NewEntity();
        aspect->Player.Add(entity).View = ship;
        // NewEntity writes the created entity into `input`, which the next line and SetInput go on
        // to use.
        aspect->Movement.NewEntity(input);
        aspect->EnableInput.Add(input);
    }
    // The groups were built on `*world`, so they are dropped while the world and the services are
    // still there. Without a call to Start both pointers are null and the resets do nothing.
    ~WeaponsTestWorld() {
        late.reset();
        update.reset();
    }

    /// Builds the groups; call after the requests are in the world (setup runs at Init).
    void Start() {
        update = std::make_unique<ecs::SystemGroup>(*world, "Update Systems");
        late = std::make_unique<ecs::SystemGroup>(*world, "LateUpdate Systems");
        // Both groups get the same services before any Init, so a system finds the same factories,
        // effects and physics whichever group it is in.
        for (ecs::SystemGroup* group : {update.get(), late.get()}) {
            group->AddService(rocketsFactory);
            group->AddService(orbFactory);
            group->AddService(vfx);
            group->AddService(physics);
        }
        // The order of these calls is the order within a frame. Cooldowns are counted before the
        // creation systems run, and creation comes before movement, so a new rocket or orb is
        // already there when its movement system has its turn.
        update->Add<Game::Orbs::Ecs::Systems::SetupOrbsSystem>();
        update->Add<Game::Rockets::Ecs::Systems::SetupRocketsSystem>();
        update->Add<Game::Cooldowns::Ecs::Systems::ProcessCooldownSystem>();
        update->Add<Game::Rockets::Ecs::Systems::CreateRocketsSystem>();
        update->Add<Game::Rockets::Ecs::Systems::MoveRocketsSystem>();
        update->Add<Game::Orbs::Ecs::Systems::CreateOrbsSystem>();
        update->Add<Game::Orbs::Ecs::Systems::RotateOrbsSystem>();
        // Teardown sits in the late group, which Frame runs after the whole update group.
        late->Add<Game::Orbs::Ecs::Systems::DestroyOrbsOnLevelCompleteSystem>();
        late->Add<Game::Rockets::Ecs::Systems::DestroyRocketsOnLevelCompleteSystem>();
        update->Init();
        late->Init();
    }

    /// One frame: the engine's frame (tasks, tweens, views), the run's groups once started,
    /// a physics step.
    void Frame() {
        // Physics comes last, so it steps with the positions the groups have just written, and
        // contacts it finds are there for the systems from the next frame on.
        loop.Step();
        if (update) update->Run();
        if (late) late->Run();
        physics->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        // Runs at least one frame before asking `done`, and returns how many were run: a condition
        // first met after the third frame gives 3. If it isn't met within `limit` frames the
        // result is -1, so callers should check for that before using the number.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }

    Ecs::MainAspect& Aspect() { return *aspect; }

    /// The ship's input switched on or off, as the input systems leave it.
    void SetInput(bool on) {
        // Only DisableInput changes. EnableInput stays on from the constructor, so while the input
        // is off the entity carries both.
        if (on)
            aspect->DisableInput.Remove(input);
        else
            aspect->DisableInput.Ensure(input);
    }

    /// A block at `at` (collider 0.9 × 0.9) in the run world and the physics world.
    Game::Blocks::View::BlockPart* Block(engine::Vector2 at, std::string name = "Block") {
        engine::GameObject* root = engine::GameObject::Create(std::move(name));
        auto* part = BlockTests::BuildBlock(*root);
        // The position is set before the collider is attached, so the block already stands at `at`
        // when it enters the physics world.
        root->GetTransform()->SetPosition({at.x, at.y, 0.f});
        part->AttachCollider(*physics);
        part->Initialize(aspect, nullptr);
        const ecs::Entity entity = world->NewEntity();
        // Entity and part are linked both ways: systems reach the part through the Block
        // component, and HitByModule reaches the entity through the part. Leaving out either half
        // would break one of the two directions.
        aspect->Block.Add(entity).Reference = part;
        part->SetEntity(entity);
        return part;
    }
    bool HitByModule(const Game::Blocks::View::BlockPart& part) const {
        // The entity is checked first because the block may have been destroyed, and a dead entity
        // must not be looked up. A destroyed block therefore reads as not hit, so a test that
        // expects a mark has to look while the block is alive.
        return world->IsAlive(part.Entity()) && aspect->HitByModule.Has(part.Entity());
    }

    // Returns a snapshot with one pointer for each rocket entity at this moment. Call it again
    // after running frames, since rockets may have been created or ended by then.
    std::vector<Game::Rockets::View::RocketView*> Rockets() {
        std::vector<Game::Rockets::View::RocketView*> views;
        for (const ecs::Entity e : aspect->RocketsIt)
            views.push_back(aspect->RocketViewReference.Get(e).Reference.Get());
        return views;
    }
    // The same kind of snapshot for orbs, with the same limit on how long it stays current.
    std::vector<Game::Orbs::View::OrbView*> Orbs() {
        std::vector<Game::Orbs::View::OrbView*> views;
        for (const ecs::Entity e : aspect->OrbsIt) views.push_back(aspect->OrbViewReference.Get(e).OrbView.Get());
        return views;
    }
};

}  // namespace WeaponsTests
