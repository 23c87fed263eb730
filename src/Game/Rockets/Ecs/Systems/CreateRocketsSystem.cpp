/*
 * Answers ready spawn requests by launching rockets from the ship at nearby blocks, up to the
 * configured number alive at once. Each run gathers the rocket parameters, the ship's launch
 * point, a physics world and the blocks in reach, in that order. If the launch point, the world or
 * the blocks are missing it returns before touching the requests, so they stay for a later run.
 * Only then are rockets rented from the factory, set up and shown.
 */
#include "Game/Rockets/Ecs/Systems/CreateRocketsSystem.h"

#include <algorithm>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Rockets/Ecs/Components/RocketCount.h"
#include "Game/Rockets/Ecs/Components/RocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/RocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/RocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/RocketParametersContainer.h"
#include "Game/Rockets/Ecs/Components/RocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/RocketSpeed.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "Ecs/Utils/RaycastBlocksUtility.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Common/Physics/RunPhysicsService.h"
#include "Game/FX/VfxFactory.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Rockets/Factories/RocketsFactory.h"
#include "Game/Rockets/View/RocketView.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Rockets::Ecs::Systems {

CreateRocketsSystem::CreateRocketsSystem(::Ecs::MainAspect& aspect, ecs::World& world, ecs::SystemGroup& group,
                                         std::shared_ptr<Factories::RocketsFactory> rocketsFactory,
                                         std::shared_ptr<FX::VfxFactory> vfxFactory)
    : _aspect(aspect), _world(world), _runPhysics(group.GetService<Common::Physics::RunPhysicsService>()),
      _physics(group.GetService<engine::Physics2D>()), _rocketsFactory(std::move(rocketsFactory)),
      _vfxFactory(std::move(vfxFactory)) {}

// Prefers the run's own physics world and falls back to the group's. May return null, which Run
// has to handle.
const engine::Physics2D* CreateRocketsSystem::Physics() const {
    if (_runPhysics && _runPhysics->Physics()) return _runPhysics->Physics().get();
    return _physics.get();
}

void CreateRocketsSystem::Run() {
    using Weapons::Ecs::WeaponSpawning;
    // Leaves early so that frames without a ready request do not pay for the block search.
    if (!WeaponSpawning::AnyReady(_aspect, _aspect.SpawnRocketRequestIt)) return;

    // Counted before any launch, so rockets rented below do not shrink the number still to be
    // launched while the loop runs.
    const int live = static_cast<int>(_aspect.RocketsIt.Count());
    int count = 0, budget = 0;
    float detectRadius = 0.f, explosionRadius = 0.f, period = 0.f;
    // If there were several containers, the last would win. With none, count stays 0 and nothing
    // is launched.
    for (const ecs::Entity container : _aspect.RocketsParametersContainerIt) {
        count = _aspect.RocketCount.Get(container).Value;
        detectRadius = _aspect.RocketDetectRadius.Get(container).Value;
        explosionRadius = _aspect.RocketExplosionRadius.Get(container).Value;
        period = _aspect.RocketSpawnPeriod.Get(container).Value;
        budget = _aspect.RocketDamageMultipleBlocksCount.Get(container).Value;
    }
    Player::View::PlayerView* ship = WeaponSpawning::Ship(_aspect);
    engine::Transform* launchPoint = ship ? ship->RocketLaunchPoint() : nullptr;
    // Without a ship there is nothing to launch from; the request waits.
    if (!launchPoint) return;
    const engine::Physics2D* physics = Physics();
    // The last resort is the world the ship's body lives in. The ship cannot be null here, since a
    // launch point was found.
    if (!physics) physics = ship->RigidBody().World();
    if (!physics) return;

    const std::vector<Blocks::View::BlockPart*> blocks =
        ::Ecs::Utils::RaycastBlocksUtility::GetNearestBlocks<Blocks::View::BlockPart>(
            *physics, *ship->GetTransform(), detectRadius,
            [](const engine::Collider2D& collider) { return Blocks::View::BlockPart::FromCollider(collider); });
    // No block in reach: no rocket and no cooldown, so the search repeats next frame.
    if (blocks.empty()) return;

    // The period is passed along with the requests, so it matters only once a launch can go ahead.
    WeaponSpawning::ForEachReady(_aspect, _aspect.SpawnRocketRequestIt, period, [&] {
        // Fills the gap to the limit: with a count of 5 and 2 alive, i runs 0, 1, 2. When the
        // limit is reached or exceeded the difference is zero or negative and the body is skipped.
        for (int i = 0; i < count - live; ++i) {
            // One block per rocket while they last, then the final one again: three rockets and
            // two blocks give indices 0, 1, 1. The earlier check for an empty list keeps size() -
            // 1 from wrapping around.
            Blocks::View::BlockPart* block = blocks[std::min<std::size_t>(i, blocks.size() - 1)];
            // The lambda stores the rented view in the entity's RocketViewReference, linking the
            // entity to its scene object.
            View::RocketView* rocket =
                WeaponSpawning::Rent(_aspect, _world, *_rocketsFactory, _aspect.RocketViewReference,
                                     [](auto& reference, View::RocketView* view) { reference.Reference = view; });
            View::SetupRocketData data;
            data.vfxService = _vfxFactory;
            data.rocketsFactory = _rocketsFactory;
            // The rocket gets the position read at launch, not the block itself.
            data.target = block->GetTransform()->Position();
            data.startPoint = launchPoint->Position();
            // The ship turns its rotation root, under which the launch point hangs.
            data.startUpVector = launchPoint->Up();
            data.damageBlockCount = budget;
            data.explosionRadius = explosionRadius;
            // Setup comes before ShowAndEnable so that a rocket, which may have been used before,
            // does not appear with old or missing data.
            rocket->Setup(data);
            rocket->ShowAndEnable();
            GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Spawn Player Rocket!");
        }
    });
}

}  // namespace Game::Rockets::Ecs::Systems
