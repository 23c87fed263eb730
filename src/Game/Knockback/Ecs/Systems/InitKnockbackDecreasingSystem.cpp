/*
 * Sets the ship's knockback reduction once at start-up from the requests present by then. It has
 * to run before ApplyKnockBackSystem, which reads KnockbackDecreasing from each pushed ship.
 */
#include "Game/Knockback/Ecs/Systems/InitKnockbackDecreasingSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Knockback/Ecs/Components/AddKnockbackDecreasingRequest.h"
#include "Game/Knockback/Ecs/Components/KnockbackDecreasing.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Knockback::Ecs::Systems {

void InitKnockbackDecreasingSystem::Init() {
    // Requests of 0.1 and 0.15 give 0.25. With none, the total stays 0 and pushes keep their full
    // strength.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.AddKnockbackDecreasingRequestIt, _aspect.AddKnockbackDecreasingRequest,
                                    float{0}, [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Knockbck decreasing: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.KnockbackDecreasing, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Knockback::Ecs::Systems
