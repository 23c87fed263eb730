#pragma once

#include <memory>

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"

namespace ShipTest {

/// A fresh engine, a physics world without gravity and a run world, with helpers
/// that add a ship the way the run's set-up does.
struct ShipTestWorld {
    engine::TestLoop loop;
    engine::Physics2D physics{{0.f, 0.f}};
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};

    Ecs::MainAspect& Aspect() { return *aspect; }

    /// A ship view with a dynamic body, on an entity with PlayerTag and the view.
    Game::Player::View::PlayerView* AddShip(ecs::Entity* entity = nullptr) {
        auto* go = engine::GameObject::Create("ship");
        auto* view = go->AddComponent<Game::Player::View::PlayerView>();
        view->rb = physics.CreateBody({});
        const ecs::Entity ship = aspect->PlayerTag.NewEntity();
        aspect->Player.Add(ship).View = view;
        view->SetAspect(aspect);
        view->SetEntity(ship);
        if (entity) *entity = ship;
        return view;
    }

    /// Time of one frame of `dt` seconds, without running the engine's frame.
    static void Frame(float dt) { engine::Time::BeginFrame(dt); }
};

}  // namespace ShipTest
