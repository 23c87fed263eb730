/*
 * Counts frame time down and gives the active modules one playtime tick whenever the period runs
 * out.
 */
#include "Game/Modules/Ecs/Systems/IncreaseActiveModulesPlaytime.h"

#include "Game/Modules/Services/ActiveModulesEcsData.h"
#include "platform/engine/Time.h"

namespace Game::Modules::Ecs::Systems {

void IncreaseActiveModulesPlaytime::Run() { Advance(engine::Time::DeltaTime()); }

void IncreaseActiveModulesPlaytime::Advance(float deltaTime) {
    _timeLeft -= deltaTime;
    if (_timeLeft > 0) return;
    _modules.IncreaseActiveModulesPlaytime();
    // Starts afresh rather than adding Period: frames of 0.4 s leave 0.6, 0.2, then -0.2 and tick;
    // a 3 s frame also ticks once.
    _timeLeft = Period;
}

}  // namespace Game::Modules::Ecs::Systems
