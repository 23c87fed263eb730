/*
 * Turns the laser ray's stat requests into one parameter container and one spawn request when the
 * run is set up. All three sums are taken before any check, so the requests are consumed even when
 * the run ends up with no laser ray.
 */
#include "Game/LaserRay/Ecs/Systems/SetupLaserRaySystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/LaserRay/Ecs/Components/AddLaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/AddLaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/AddLaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/LaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/LaserRayParametersContainer.h"
#include "Game/LaserRay/Ecs/Components/LaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/LaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/SpawnLaserRayRequest.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::LaserRay::Ecs::Systems {

void SetupLaserRaySystem::Init() {
    const auto value = [](const auto& request) { return request.Value; };
    const float width =
        ::Ecs::SumAndRemoveRequests(_aspect.AddLaserRayWidthIt, _aspect.AddLaserRayWidth, float{0}, value);
    const float length =
        ::Ecs::SumAndRemoveRequests(_aspect.AddLaserRayLengthIt, _aspect.AddLaserRayLength, float{0}, value);
    const float period =
        ::Ecs::SumAndRemoveRequests(_aspect.AddLaserRaySpawnPeriodIt, _aspect.AddLaserRaySpawnPeriod, float{0}, value);

    // Written as negated comparisons so that NaN is refused along with 0 and negatives. A zero
    // width or length returns without an error, since a run with no such requests sums to 0.
    if (!(width > 0.f) || !(length > 0.f)) return;
    if (!(period > 0.f)) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("LaserRay spawn period must be above 0, got " +
                                                          Utils::InvariantNumber::General(period) +
                                                          ": the run has no laser ray");
        return;
    }

    // Reached only with all three values above 0. The period is used twice: stored on the
    // container and passed to the spawn request.
    ecs::Entity container = ecs::NullEntity;
    _aspect.LaserRayParametersContainer.NewEntity(container);
    _aspect.LaserRayLength.Add(container).Value = length;
    _aspect.LaserRayWidth.Add(container).Value = width;
    _aspect.LaserRaySpawnPeriod.Add(container).Value = period;

    Weapons::Ecs::WeaponSpawning::CreateSpawnRequest(_aspect, _aspect.SpawnLaserRayRequest, period);
}

}  // namespace Game::LaserRay::Ecs::Systems
