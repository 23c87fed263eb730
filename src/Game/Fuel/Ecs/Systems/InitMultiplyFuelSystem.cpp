/*
 * Enlarges the tank once at start by the requested shares, fills it, and logs the result.
 */
#include "Game/Fuel/Ecs/Systems/InitMultiplyFuelSystem.h"

#include <string>

#include "Ecs/MainAspect.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Fuel/Ecs/Components/MultiplyFuelRequest.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/InvariantNumber.h"

namespace Game::Fuel::Ecs::Systems {

void InitMultiplyFuelSystem::Init() {
    // Declared outside the loop because the log reads it afterwards; with no tank it stays 0.
    float total = 0;
    for (const ecs::Entity entity : _aspect.FuelIt) {
        const float base = _aspect.Fuel.Get(entity).Max;
        total = base;
        // Every share is taken of the base size, so shares add up instead of compounding.
        for (const ecs::Entity request : _aspect.MultiplyFuelRequestIt) {
            // With a base of 100, shares of 0.2 and 0.5 give 100 + 20 + 50 = 170, where
            // compounding would give 180.
            total += base * _aspect.MultiplyFuelRequest.Get(request).Value;
            _aspect.MultiplyFuelRequest.Remove(request);
        }
        auto& tank = _aspect.Fuel.Get(entity);
        // Current is set along with Max, so the tank starts full at its new size.
        tank.Current = tank.Max = total;
    }
    GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Player Total Fuel After Multiply: " +
                                                 Utils::InvariantNumber::General(total));
}

}  // namespace Game::Fuel::Ecs::Systems
