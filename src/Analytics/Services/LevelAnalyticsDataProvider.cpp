/*
 * Finds the level to report by looking up the profile's planet to load in the planets database,
 * anew at each call.
 */
#include "Analytics/Services/LevelAnalyticsDataProvider.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

LevelAnalyticsDataProvider::LevelAnalyticsDataProvider(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets)
    : _profile(std::move(profile)), _planets(std::move(planets)) {
    if (!_profile || !_planets)
        throw std::invalid_argument("LevelAnalyticsDataProvider needs the profile and the planets");
}

int LevelAnalyticsDataProvider::LoadedLevelNumber() {
    const auto& planet = _profile->PlanetIdToLoad();
    // No planet gives 0, the same as the first index, and the level payload adds 1, so both are
    // reported as level 1.
    return planet ? _planets->GetIndex(*planet) : 0;
}

}  // namespace Analytics::Services
