/*
 * Turns the distance each ship covered in the frame into buffered coins at the current
 * per-distance rate.
 */
#include "Game/Resources/Ecs/Systems/AddCoinsForMovingSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistance.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

namespace Game::Resources::Ecs::Systems {

void AddCoinsForMovingSystem::AddCoinsForDistanceToBuffer(double distance, double rate) {
    _wallet.AddCoinsToBuffer(distance * rate);
}

void AddCoinsForMovingSystem::Run() {
    for (const ecs::Entity ship : _aspect.PlayerMovementPathIt) {
        const float distance = _aspect.PlayerFramePath.Get(ship).Value;
        // A ship that did not move pays nothing.
        if (distance <= 0.f) continue;
        // The rate stays 0 without a rate entity, and with several the last one visited wins. A
        // distance of 2 at rate 0.5 buffers 1 coin.
        float rate = 0.f;
        for (const ecs::Entity entity : _aspect.AddCoinPerDistanceIt)
            rate = _aspect.AddCoinPerDistance.Get(entity).Value;
        AddCoinsForDistanceToBuffer(distance, rate);
    }
}

}  // namespace Game::Resources::Ecs::Systems
