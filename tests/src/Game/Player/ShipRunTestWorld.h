/*
 * Shared fixture for tests that run the ship's systems inside an update group. It builds the
 * physics service, the configurations, the aspect, the world and the group, registers the ship and
 * mother ship templates, and hands the services to the group. The group is left uninitialised: a
 * test adds its systems and any entities they need first, then calls Init itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Common/Physics/RunPhysicsService.h"
#include "Game/MotherShip/View/MotherShipViewTemplate.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/Player/View/PlayerViewTemplate.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "tests/support/FrameLoop.h"

namespace ShipRunTest {

/// Frames with tasks and tweens, the run's physics world and a run world whose update
/// group holds the ship's configurations and the physics service.
struct ShipRunTestWorld {
    Tests::FrameLoop frames;
    std::shared_ptr<Game::Common::Physics::RunPhysicsService> physics =
        std::make_shared<Game::Common::Physics::RunPhysicsService>();
    std::shared_ptr<Game::Player::Configs::PlayerCreationConfig> playerConfig = DefaultPlayerConfig();
    std::shared_ptr<Game::MotherShip::Configs::MotherShipConfig> motherShipConfig =
        std::make_shared<Game::MotherShip::Configs::MotherShipConfig>(
            Game::MotherShip::Configs::MotherShipConfig{Game::MotherShip::View::MotherShipViewTemplate::Path, 5.f});
    // Declaration order matters from here on: the world is built from the aspect and the group
    // from the world, and they are destroyed in reverse.
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    ecs::SystemGroup group{world, "Update Systems"};

    ShipRunTestWorld() {
        Game::Player::View::PlayerViewTemplate::Register();
        Game::MotherShip::View::MotherShipViewTemplate::Register();
        group.AddServiceAsDynamicType<Ecs::IEcsInjectable>(physics);
        group.AddServiceAsDynamicType<Ecs::IEcsInjectable>(
            std::make_shared<Ecs::ConfigsContainerForEcs>(playerConfig, motherShipConfig));
    }
    ~ShipRunTestWorld() {
        // A test may already have destroyed the group itself. The destructor body runs before the
        // members go, so the group still has its world and services here.
        if (!group.IsDestroyed()) group.Destroy();
    }

    static std::shared_ptr<Game::Player::Configs::PlayerCreationConfig> DefaultPlayerConfig() {
        auto config = std::make_shared<Game::Player::Configs::PlayerCreationConfig>();
        // The same path constant the template class provides, so the configuration refers to the
        // ship template registered in the constructor.
        config->playerPrefab = Game::Player::View::PlayerViewTemplate::Path;
        return config;
    }

    Ecs::MainAspect& Aspect() { return *aspect; }
    /// A planet entity whose view is not there: the run's planet of radius 0.
    ecs::Entity AddBarePlanet() {
        ecs::Entity planet = ecs::NullEntity;
        aspect->Planet.NewEntity(planet);
        return planet;
    }
};

}  // namespace ShipRunTest
