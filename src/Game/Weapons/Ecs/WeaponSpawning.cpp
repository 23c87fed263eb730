/*
 * Looks up the ship's view among the player entities; an entity whose view handle yields null is
 * skipped and does not wipe an earlier find.
 */
#include "Game/Weapons/Ecs/WeaponSpawning.h"

#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"

namespace Game::Weapons::Ecs {

Player::View::PlayerView* WeaponSpawning::Ship(::Ecs::MainAspect& aspect) {
    Player::View::PlayerView* ship = nullptr;
    for (const ecs::Entity player : aspect.PlayerIt)
        if (auto* view = aspect.Player.Get(player).View.Get()) ship = view;
    return ship;
}

}  // namespace Game::Weapons::Ecs
