/*
 * Folds the damage requests into one total at Init, logs it and writes it to the ship, so both
 * must exist before this system's Init.
 */
#include "Game/Player/Ecs/Systems/InitPlayerDamageSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/RequestSum.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Player::Ecs::Systems {

void InitPlayerDamageSystem::Init() {
    // The sum starts at 0 with no base damage: requests of 10 and 2.5 give 12.5.
    const float total = ::Ecs::SumAndRemoveRequests(_aspect.PlayerAddDamageRequestIt, _aspect.PlayerAddDamageRequest,
                                                    float{0}, [](const auto& request) { return request.Value; });
    // std::to_string would pad the float to six decimals and follow the C locale.
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Damage: " + Utils::InvariantNumber::General(total));
    ::Ecs::SetOnEach(_aspect.PlayerIt, _aspect.PlayerDamage, [total](auto& target) { target.Value = total; });
}

}  // namespace Game::Player::Ecs::Systems
