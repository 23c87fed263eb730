/*
 * Looks the profile's planet id up in the database and keeps the result, so CurrentConfig is null
 * until InitializeData has run.
 */
#include "Game/Planet/Providers/PlanetConfigProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Game::Planet::Providers {

PlanetConfigProvider::PlanetConfigProvider(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
    std::shared_ptr<Configs::PlanetsDataBase> planetsDatabase)
    : _userProfile(std::move(userProfile)), _planetsDatabase(std::move(planetsDatabase)) {
    // Later calls dereference these pointers without a check, so a missing one must fail here.
    if (!_userProfile || !_planetsDatabase)
        throw std::invalid_argument("PlanetConfigProvider needs the game profile and the planet database");
}

void PlanetConfigProvider::InitializeData() {
    // A profile that never chose a planet looks up "" and gets the database's error.
    const auto& id = _userProfile->PlanetIdToLoad();
    _currentConfig = _planetsDatabase->GetPlanet(id.value_or(""));
}

// Reads the profile anew, so after a profile change this id can differ from that of CurrentConfig.
std::string PlanetConfigProvider::RequestedPlanetId() const { return _userProfile->PlanetIdToLoad().value_or(""); }

}  // namespace Game::Planet::Providers
