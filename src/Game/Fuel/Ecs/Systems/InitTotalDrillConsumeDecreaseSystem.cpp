/*
 * Adds up the requested drill consumption reductions, logs the total and writes it to each player
 * entity. The requests are used up by the summing, so afterwards the total lives on only in
 * FuelDrillConsumeDecrease.
 */
#include "Game/Fuel/Ecs/Systems/InitTotalDrillConsumeDecreaseSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Fuel/Ecs/Components/AddFuelDrillConsumeDecreaseRequest.h"
#include "Game/Fuel/Ecs/Components/FuelDrillConsumeDecrease.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Fuel::Ecs::Systems {

void InitTotalDrillConsumeDecreaseSystem::Init() {
    // The sum starts at 0, so with no requests the players get 0. Requests of 0.1 and 0.25 give
    // 0.35, which replaces the component's old value rather than adding to it.
    const float total = ::Ecs::SumAndRemoveRequests(_aspect.AddFuelDrillConsumeDecreaseRequestIt,
                                                    _aspect.AddFuelDrillConsumeDecreaseRequest, float{0},
                                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Fuel Drill Consume Decrease: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.FuelDrillConsumeDecrease,
                     [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Fuel::Ecs::Systems
