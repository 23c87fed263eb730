/*
 * At start, folds the block refund requests into one total, logs it, and writes it to the players,
 * where AddFuelForBlockDestroySystem reads it for each destroyed block.
 */
#include "Game/Fuel/Ecs/Systems/InitFuelForBlockDestroySystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroy.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroyRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Fuel::Ecs::Systems {

void InitFuelForBlockDestroySystem::Init() {
    // Requests of 2 and 3 give 5. With no requests the total is 0, and it is still written, so the
    // value is set either way.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.AddFuelForBlockDestroyRequestIt, _aspect.AddFuelForBlockDestroyRequest,
                                    float{0}, [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Total Add Fuel For Block Destroy: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.AddFuelForBlockDestroy, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Fuel::Ecs::Systems
