/*
 * Turns the run's fuel requests into one total and starts each player's tank full with it.
 */
#include "Game/Fuel/Ecs/Systems/InitTotalPlayerFuelSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Fuel::Ecs::Systems {

void InitTotalPlayerFuelSystem::Init() {
    // Requests of 50 and 30 give a tank of 80 out of 80, since Current and Max get the same total.
    // No requests leave a tank of size 0, which the fuel bar shows as empty.
    const float total = ::Ecs::SumAndRemoveRequests(_aspect.AddFuelRequestIt, _aspect.AddFuelRequest, float{0},
                                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Fuel: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.Fuel, [total](auto& tank) { tank.Current = tank.Max = total; });
}

}  // namespace Game::Fuel::Ecs::Systems
