/*
 * Turns the separate rocket requests into one parameter entity and one spawn request, once, at
 * init. Each kind is summed from zero and its requests are removed, then the totals go onto the
 * container, where MoveRocketsSystem finds the speed. The requests have to exist before Init runs,
 * because it does not come back for later ones.
 */
#include "Game/Rockets/Ecs/Systems/SetupRocketsSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Rockets/Ecs/Components/AddRocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/AddRocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/AddRocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/AddRocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/AddRocketSpeed.h"
#include "Game/Rockets/Ecs/Components/AddRocketsCount.h"
#include "Game/Rockets/Ecs/Components/RocketCount.h"
#include "Game/Rockets/Ecs/Components/RocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/RocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/RocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/RocketParametersContainer.h"
#include "Game/Rockets/Ecs/Components/RocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/RocketSpeed.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "Ecs/RequestSum.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"

namespace Game::Rockets::Ecs::Systems {

void SetupRocketsSystem::Init() {
    // Shared by the six sums, since each request type carries its amount in Value: count requests
    // of 2 and 1 give 3.
    const auto value = [](const auto& request) { return request.Value; };
    const int count = ::Ecs::SumAndRemoveRequests(_aspect.AddRocketsCountIt, _aspect.AddRocketsCount, 0, value);
    const float detectRadius =
        ::Ecs::SumAndRemoveRequests(_aspect.AddRocketDetectRadiusIt, _aspect.AddRocketDetectRadius, 0.f, value);
    const float explosionRadius =
        ::Ecs::SumAndRemoveRequests(_aspect.AddRocketExplosionRadiusIt, _aspect.AddRocketExplosionRadius, 0.f, value);
    const float period =
        ::Ecs::SumAndRemoveRequests(_aspect.AddRocketSpawnPeriodIt, _aspect.AddRocketSpawnPeriod, 0.f, value);
    const float speed = ::Ecs::SumAndRemoveRequests(_aspect.AddRocketSpeedIt, _aspect.AddRocketSpeed, 0.f, value);
    const int budget = ::Ecs::SumAndRemoveRequests(_aspect.AddRocketDamageMultipleBlocksCountIt,
                                                   _aspect.AddRocketDamageMultipleBlocksCount, 0, value);
    // Tested after all the sums, so the requests are gone even when no rockets result. A negative
    // total counts as none.
    if (count <= 0) return;

    ecs::Entity container = ecs::NullEntity;
    _aspect.RocketParametersContainer.NewEntity(container);
    _aspect.RocketCount.Add(container).Value = count;
    _aspect.RocketDetectRadius.Add(container).Value = detectRadius;
    _aspect.RocketExplosionRadius.Add(container).Value = explosionRadius;
    _aspect.RocketSpeed.Add(container).Value = speed;
    _aspect.RocketSpawnPeriod.Add(container).Value = period;
    _aspect.RocketDamageMultipleBlocksCount.Add(container).Value = budget;

    // The period is passed here for the first cooldown as well as stored above. The request is
    // made last, when the container already holds its full set of parameters.
    Weapons::Ecs::WeaponSpawning::CreateSpawnRequest(_aspect, _aspect.SpawnRocketRequest, period);
}

}  // namespace Game::Rockets::Ecs::Systems
