/*
 * Logs a warning naming the planet on each request, then answers with an empty optional rather
 * than a zero yield.
 */
#include "Meta/Asteroids/Services/MissingAsteroidYieldSource.h"

#include "GameLogs/GameDebug.h"

namespace Meta::Asteroids::Services {

std::optional<PlanetAsteroidYield> MissingAsteroidYieldSource::GetYield(const std::string& planetId) const {
    GameLogs::GameDebug::LogWarning("[IDLE MINING]", "No idle mining data for planet " + planetId, true);
    return std::nullopt;
}

}  // namespace Meta::Asteroids::Services
