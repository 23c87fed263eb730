/*
 * Folds the damage level requests into one total at Init, logs it and writes it to the ship. The
 * ship and the requests must both be in the world by then, as the sum is taken only once.
 */
#include "Game/Player/Ecs/Systems/InitPlayerDamageLevelSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageLevelRequest.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::Player::Ecs::Systems {

void InitPlayerDamageLevelSystem::Init() {
    // Requests of 1 and 2 give level 3; with none the level is 0.
    const int total =
        ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddDamageLevelRequestIt, _aspect.PlayerAddDamageLevelRequest, int{0},
                                    [](const auto& request) { return request.Value; });
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Damage Level: " + std::to_string(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.PlayerDamageLevel, [total](auto& target) { target.Level = total; });
}

}  // namespace Game::Player::Ecs::Systems
