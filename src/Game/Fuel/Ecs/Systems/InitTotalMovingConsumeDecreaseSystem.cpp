/*
 * Adds up the requested reductions of movement fuel use, logs the total and writes it to each
 * player entity. Summing removes the requests, so the total has to be stored in the same pass.
 */
#include "Game/Fuel/Ecs/Systems/InitTotalMovingConsumeDecreaseSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Fuel/Ecs/Components/AddFuelMovingConsumeDecreaseRequest.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Fuel::Ecs::Systems {

void InitTotalMovingConsumeDecreaseSystem::Init() {
    // With no requests the total stays at its start value 0 and is still written. Requests of 0.2
    // and 0.05 give 0.25, assigned over whatever the component held before.
    const float total = ::Ecs::SumAndRemoveRequests(_aspect.AddFuelMovingConsumeDecreaseRequestIt,
                                                    _aspect.AddFuelMovingConsumeDecreaseRequest, float{0},
                                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Fuel Moving Consume Decrease: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.FuelMovingConsumeDecrease,
                     [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Fuel::Ecs::Systems
