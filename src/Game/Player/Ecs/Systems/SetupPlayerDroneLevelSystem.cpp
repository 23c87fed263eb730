/*
 * Copies each ship's drone level to its view once, at Init; a later change of DroneLevel is not
 * picked up here.
 */
#include "Game/Player/Ecs/Systems/SetupPlayerDroneLevelSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/DroneLevel.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Player::Ecs::Systems {

void SetupPlayerDroneLevelSystem::Init() {
    for (const ecs::Entity ship : _aspect.PlayerIt) {
        // A ship without DroneLevel has had no requests: level 0.
        const int level = _aspect.DroneLevel.Has(ship) ? _aspect.DroneLevel.Get(ship).Value : 0;
        // The level goes on unchecked, since the view clamps it to its sprites.
        if (auto* view = _aspect.Player.Get(ship).View.Get()) view->SetPlayerLevel(level);
    }
}

}  // namespace Game::Player::Ecs::Systems
