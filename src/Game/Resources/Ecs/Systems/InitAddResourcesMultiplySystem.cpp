/*
 * Folds the resource bonus requests into one fraction and writes it to the player entities, where
 * TryAddResourceToBufferSystems applies it to yields other than the core's resource.
 */
#include "Game/Resources/Ecs/Systems/InitAddResourcesMultiplySystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Resources/Ecs/Components/AddResourcesMultiply.h"
#include "Game/Resources/Ecs/Components/AddResourcesMultiplyRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Resources::Ecs::Systems {

void InitAddResourcesMultiplySystem::Init() {
    // Shares add up and do not compound: 0.5 and 0.5 give 1, which turns a yield of 10 into 20,
    // not 22.5.
    const float total =
        ::Ecs::SumAndRemoveRequests(_aspect.AddResourcesMultiplyRequestIt, _aspect.AddResourcesMultiplyRequest,
                                    float{0}, [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Total Add Resources Multiply: " +
                                                 Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.AddResourcesMultiply, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Resources::Ecs::Systems
