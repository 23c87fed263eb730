/*
 * Folds the per-distance coin requests into a single rate and writes it to the player entities,
 * where AddCoinsForMovingSystem reads it. Requests have to exist before Init runs to be counted.
 */
#include "Game/Resources/Ecs/Systems/InitAddCoinPerDistanceSystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistance.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistanceRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Resources::Ecs::Systems {

void InitAddCoinPerDistanceSystem::Init() {
    // Shares of 0.5 and 0.25 give 0.75. Without requests the total is 0 and is still written.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.AddCoinPerDistanceRequestIt, _aspect.AddCoinPerDistanceRequest, float{0},
                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Total Add Coin Distance: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.AddCoinPerDistance, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Resources::Ecs::Systems
