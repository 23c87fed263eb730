/*
 * Collects the orb additions into a single parameters entity and issues the first spawn request.
 * CreateOrbsSystem and RotateOrbsSystem read that entity afterwards, so later additions do not
 * reach them without another Init.
 */
#include "Game/Orbs/Ecs/Systems/SetupOrbsSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Orbs/Ecs/Components/AddOrb.h"
#include "Game/Orbs/Ecs/Components/AddOrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/AddOrbRadius.h"
#include "Game/Orbs/Ecs/Components/AddOrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/AddOrbSpeed.h"
#include "Game/Orbs/Ecs/Components/OrbCount.h"
#include "Game/Orbs/Ecs/Components/OrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/OrbParametersContainer.h"
#include "Game/Orbs/Ecs/Components/OrbRadius.h"
#include "Game/Orbs/Ecs/Components/OrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/OrbSpeed.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "Ecs/RequestSum.h"
#include "Game/Weapons/Ecs/WeaponSpawning.h"

namespace Game::Orbs::Ecs::Systems {

void SetupOrbsSystem::Init() {
    const auto value = [](const auto& request) { return request.Value; };
    // All five sums run before the count is tested, so the requests are used up even when no orbs
    // result.
    const int count = ::Ecs::SumAndRemoveRequests(_aspect.AddOrbIt, _aspect.AddOrb, 0, value);
    const float radius = ::Ecs::SumAndRemoveRequests(_aspect.AddOrbRadiusIt, _aspect.AddOrbRadius, 0.f, value);
    const float period =
        ::Ecs::SumAndRemoveRequests(_aspect.AddOrbSpawnPeriodIt, _aspect.AddOrbSpawnPeriod, 0.f, value);
    const float speed = ::Ecs::SumAndRemoveRequests(_aspect.AddOrbSpeedIt, _aspect.AddOrbSpeed, 0.f, value);
    const int budget = ::Ecs::SumAndRemoveRequests(_aspect.AddOrbDamageMultipleBlocksCountIt,
                                                   _aspect.AddOrbDamageMultipleBlocksCount, 0, value);
    // Radius or speed additions alone create nothing; at least one orb must be counted.
    if (count <= 0) return;

    ecs::Entity container = ecs::NullEntity;
    // The five values go on the same entity because CreateOrbsSystem reads count, radius, period
    // and budget from each container it visits, and RotateOrbsSystem reads the speed there.
    _aspect.OrbParametersContainer.NewEntity(container);
    _aspect.OrbCount.Add(container).Value = count;
    _aspect.OrbRadius.Add(container).Value = radius;
    _aspect.OrbSpeed.Add(container).Value = speed;
    _aspect.OrbSpawnPeriod.Add(container).Value = period;
    _aspect.OrbDamageMultipleBlocksCount.Add(container).Value = budget;

    // CreateOrbsSystem acts only on such a request, so this one starts the cycle.
    Weapons::Ecs::WeaponSpawning::CreateSpawnRequest(_aspect, _aspect.SpawnOrbRequest, period);
}

}  // namespace Game::Orbs::Ecs::Systems
