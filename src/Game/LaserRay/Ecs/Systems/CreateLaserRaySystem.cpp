/*
 * Fires the player's laser for the spawn requests that are ready. Run leaves early when none is,
 * then reads the shot's parameters from the container entity and the firing point from the ship,
 * and lets WeaponSpawning call back for each ready request. Each call rents a view, sets it up and
 * fires it.
 */
#include "Game/LaserRay/Ecs/Systems/CreateLaserRaySystem.h"

#include "Ecs/MainAspect.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LaserRay/Ecs/Components/LaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/LaserRayParametersContainer.h"
#include "Game/LaserRay/Ecs/Components/LaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/LaserRay/Ecs/Components/LaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/SpawnLaserRayRequest.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/World.h"

namespace Game::LaserRay::Ecs::Systems {

void CreateLaserRaySystem::Run() {
    using Weapons::Ecs::WeaponSpawning;
    // Checked first, so runs with nothing to fire skip the parameter and ship lookups.
    if (!WeaponSpawning::AnyReady(_aspect, _aspect.SpawnLaserRayRequestIt)) return;

    // These stay 0 if there is no container; with several, the last one read wins.
    float width = 0.f, length = 0.f, period = 0.f;
    for (const ecs::Entity container : _aspect.LaserRayParametersContainerIt) {
        width = _aspect.LaserRayWidth.Get(container).Value;
        length = _aspect.LaserRayLength.Get(container).Value;
        period = _aspect.LaserRaySpawnPeriod.Get(container).Value;
    }
    Player::View::PlayerView* ship = WeaponSpawning::Ship(_aspect);
    engine::Transform* laserPoint = ship ? ship->LaserPoint() : nullptr;
    // Without a ship's nose there is nothing to fire from; the request waits.
    if (!laserPoint) return;

    // The returns above come before this call, so an early exit leaves the requests as they were.
    // The parameters are read once and shared by all shots of this run.
    WeaponSpawning::ForEachReady(_aspect, _aspect.SpawnLaserRayRequestIt, period, [&] {
        // The lambda stores the rented view in the entity's LaserRayViewReference.
        View::LaserRayView* shot =
            WeaponSpawning::Rent(_aspect, _world, *_laserRayFactory, _aspect.LaserRayViewReference,
                                 [](auto& reference, View::LaserRayView* view) { reference.Reference = view; });
        // startPoint and upVector capture the nose as it is now, while followPoint hands over the
        // transform itself, through which the view can read later positions.
        View::SetupLaserData data;
        data.factory = _laserRayFactory;
        data.vfxFactory = _vfxFactory;
        data.startPoint = laserPoint->Position();
        // The nose turns with the ship; the view's own transform does not.
        data.upVector = laserPoint->Up();
        data.followPoint = laserPoint;
        data.width = width;
        data.length = length;
        // Setup has to come before FireAndDestroy, as it brings the shot its position, size and
        // factories.
        shot->Setup(data);
        shot->FireAndDestroy();
        GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Spawn Player LaserRay!");
    });
}

}  // namespace Game::LaserRay::Ecs::Systems
