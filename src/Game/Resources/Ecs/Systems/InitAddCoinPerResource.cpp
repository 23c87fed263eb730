/*
 * Folds the per-resource coin requests into a single rate and writes it to the player entities,
 * where TryAddResourceToBufferSystems reads it on each Run. A request made after Init does not
 * change that rate.
 */
#include "Game/Resources/Ecs/Systems/InitAddCoinPerResource.h"

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Resources/Ecs/Components/AddCoinPerResource.h"
#include "Game/Resources/Ecs/Components/AddCoinPerResourceRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Resources::Ecs::Systems {

void InitAddCoinPerResource::Init() {
    // The double start value keeps the sum in double, matching the component. Shares of 1 and 0.5
    // give 1.5.
    const double total =
        ::Ecs::SumAndRemoveRequests(_aspect.AddCoinPerResourceRequestIt, _aspect.AddCoinPerResourceRequest, double{0},
                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Total Add Coin Resource: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.AddCoinPerResource, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Resources::Ecs::Systems
