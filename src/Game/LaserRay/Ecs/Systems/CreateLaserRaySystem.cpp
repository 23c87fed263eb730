#include "Game/LaserRay/Ecs/Systems/CreateLaserRaySystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LaserRay/Ecs/Components/LaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/LaserRayParametersContainer.h"
#include "Game/LaserRay/Ecs/Components/LaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/LaserRay/Ecs/Components/LaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/SpawnLaserRayRequest.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/World.h"

namespace Game::LaserRay::Ecs::Systems {

void CreateLaserRaySystem::Run() {
    if (_aspect.SpawnLaserRayRequestIt.Empty()) return;
    if (!_aspect.LevelCompletedIt.Empty()) return;

    float width = 0.f, length = 0.f, period = 0.f;
    for (const ecs::Entity container : _aspect.LaserRayParametersContainerIt) {
        width = _aspect.LaserRayWidth.Get(container).Value;
        length = _aspect.LaserRayLength.Get(container).Value;
        period = _aspect.LaserRaySpawnPeriod.Get(container).Value;
    }
    Player::View::PlayerView* ship = nullptr;
    for (const ecs::Entity player : _aspect.PlayerIt)
        if (auto* view = _aspect.Player.Get(player).View.Get()) ship = view;
    engine::Transform* laserPoint = ship ? ship->LaserPoint() : nullptr;
    // Without a ship's nose there is nothing to fire from; the request waits.
    if (!laserPoint) return;

    // Cooldowns are added while iterating, which takes requests out of the iterator.
    std::vector<ecs::Entity> requests;
    for (const ecs::Entity request : _aspect.SpawnLaserRayRequestIt) requests.push_back(request);
    for (const ecs::Entity request : requests) {
        View::LaserRayView* shot = _laserRayFactory->Create();
        ecs::Entity entity = ecs::NullEntity;
        _aspect.LaserRayViewReference.NewEntity(entity).Reference = shot;
        shot->SetupEntity(entity);
        shot->SetupAspect(_world.GetAspectShared<::Ecs::MainAspect>());

        View::SetupLaserData data;
        data.factory = _laserRayFactory;
        data.vfxFactory = _vfxFactory;
        data.startPoint = laserPoint->Position();
        // The nose turns with the ship; the view's own transform does not.
        data.upVector = laserPoint->Up();
        data.followPoint = laserPoint;
        data.width = width;
        data.length = length;
        shot->Setup(data);
        shot->FireAndDestroy();
        GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Spawn Player LaserRay!");

        auto& cooldown = _aspect.Cooldown.Ensure(request);
        cooldown.Current = cooldown.Original = period;
    }
}

}  // namespace Game::LaserRay::Ecs::Systems
