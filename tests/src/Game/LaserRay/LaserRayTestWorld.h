#pragma once

#include <memory>

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/LaserRay/Ecs/Components/SpawnLaserRayRequest.h"
#include "Game/LaserRay/Ecs/Systems/CreateLaserRaySystem.h"
#include "Game/LaserRay/Ecs/Systems/DestroyLaserRayOnLevelCompleteSystem.h"
#include "Game/LaserRay/Ecs/Systems/SetupLaserRaySystem.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/LaserRay/View/LaserRayViewTemplate.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/FrameLoop.h"

namespace LaserRayTests {

/// A frame loop with tasks and tweens, a run world with a ship whose nose is at
/// (0, 0.9) facing up, a physics world and the laser's real pool and factory; the
/// update group holds the cooldown count and the laser's firing, the late group its
/// level-complete teardown.
struct LaserRayTestWorld {
    Tests::FrameLoop loop;
    std::shared_ptr<engine::Physics2D> physics = std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f});
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    std::shared_ptr<ecs::World> world = std::make_shared<ecs::World>(aspect);
    std::shared_ptr<Game::LaserRay::Pools::LaserRayPool> pool = std::make_shared<Game::LaserRay::Pools::LaserRayPool>(
        std::make_shared<engine::Prefab>(Game::LaserRay::View::LaserRayViewTemplate::Path,
                                         &Game::LaserRay::View::LaserRayViewTemplate::Build),
        physics);
    std::shared_ptr<Game::LaserRay::Factories::LaserRayFactory> factory =
        std::make_shared<Game::LaserRay::Factories::LaserRayFactory>(pool);
    std::shared_ptr<Game::FX::VfxFactory> vfx = std::make_shared<Game::FX::VfxFactory>();
    std::unique_ptr<ecs::SystemGroup> update;
    std::unique_ptr<ecs::SystemGroup> late;
    Game::Player::View::PlayerView* ship = nullptr;

    LaserRayTestWorld() {
        auto* go = engine::GameObject::Create("ship");
        ship = go->AddComponent<Game::Player::View::PlayerView>();
        auto* nose = engine::GameObject::Create("LaserPoint");
        nose->GetTransform()->SetParent(go->GetTransform(), false);
        nose->GetTransform()->SetLocalPosition({0.f, 0.9f, 0.f});
        ship->laserPoint = nose->GetTransform();
        const ecs::Entity entity = aspect->PlayerTag.NewEntity();
        aspect->Player.Add(entity).View = ship;
    }
    ~LaserRayTestWorld() {
        late.reset();
        update.reset();
    }

    /// Builds the groups; call after the requests are in the world (setup runs at Init).
    void Start() {
        update = std::make_unique<ecs::SystemGroup>(*world, "Update Systems");
        late = std::make_unique<ecs::SystemGroup>(*world, "LateUpdate Systems");
        for (ecs::SystemGroup* group : {update.get(), late.get()}) {
            group->AddService(factory);
            group->AddService(vfx);
        }
        update->Add<Game::LaserRay::Ecs::Systems::SetupLaserRaySystem>();
        update->Add<Game::Cooldowns::Ecs::Systems::ProcessCooldownSystem>();
        update->Add<Game::LaserRay::Ecs::Systems::CreateLaserRaySystem>();
        late->Add<Game::LaserRay::Ecs::Systems::DestroyLaserRayOnLevelCompleteSystem>();
        update->Init();
        late->Init();
    }

    /// One frame: the engine's frame (tasks, tweens, views), the run's groups once started,
    /// a physics step.
    void Frame() {
        loop.Step();
        if (update) update->Run();
        if (late) late->Run();
        physics->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Ecs::MainAspect& Aspect() { return *aspect; }
    std::size_t LiveShots() { return aspect->LaserRayIt.Count(); }
    /// The first live shot's view, or null.
    Game::LaserRay::View::LaserRayView* Shot() {
        if (const auto entity = aspect->LaserRayIt.First())
            return aspect->LaserRayViewReference.Get(*entity).Reference.Get();
        return nullptr;
    }
};

}  // namespace LaserRayTests
