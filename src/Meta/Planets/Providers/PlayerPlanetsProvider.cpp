/*
 * Passes planet questions and changes on to the user profile and looks up planet configs in the
 * database. It keeps no planet state of its own; what it adds is two events, raised after the
 * profile has been changed, so that listeners reading back through this class find the new state.
 */
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Planets::Providers {

PlayerPlanetsProvider::PlayerPlanetsProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                             std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase)
    : _profile(std::move(profile)), _planetsDataBase(std::move(planetsDataBase)) {
    if (!_profile || !_planetsDataBase)
        throw std::invalid_argument("PlayerPlanetsProvider needs the profile and the planets database");
}

// Edits made through this reference change the profile directly and raise no event; use
// AddOpenedPlanet when listeners must know.
std::vector<std::string>& PlayerPlanetsProvider::OpenedPlanets() { return _profile->OpenedPlanets(); }

std::vector<std::string>& PlayerPlanetsProvider::LockedPlanets() { return _profile->LockedPlanets(); }

std::shared_ptr<const Game::Planet::Configs::PlanetConfig> PlayerPlanetsProvider::GetConfig(
    const std::string& planetId) const {
    return _planetsDataBase->GetPlanet(planetId);
}

std::string PlayerPlanetsProvider::GetLoadedPlanetId() const {
    const auto& id = _profile->PlanetIdToLoad();
    // An unset id becomes an empty string, so callers test for empty rather than for a missing
    // value.
    return id ? *id : std::string{};
}

void PlayerPlanetsProvider::AddLockedPlanet(const std::string& planetId) {
    _profile->AddLockedPlanet(planetId);
    // Raised without asking whether the profile changed anything, so listeners must cope with the
    // same id more than once.
    _onAddLockedPlanet.Raise(planetId);
}

void PlayerPlanetsProvider::AddOpenedPlanet(const std::string& planetId) {
    _profile->AddOpenedPlanet(planetId);
    // Comes after the profile write; raised earlier, a listener calling IsOpenedPlanet could still
    // see the old answer.
    _onOpenPlanet.Raise(planetId);
}

void PlayerPlanetsProvider::RemoveOpenedPlanet(const std::string& planetId) { _profile->RemoveOpenedPlanet(planetId); }

void PlayerPlanetsProvider::AddDestroyedPlanet(const std::string& planetId) { _profile->AddDestroyedPlanet(planetId); }

bool PlayerPlanetsProvider::IsPlanetDestroyed(const std::string& planetId) const {
    return _profile->IsPlanetDestroyed(planetId);
}

bool PlayerPlanetsProvider::IsOpenedPlanet(const std::string& planetId) const {
    return _profile->IsOpenedPlanet(planetId);
}

bool PlayerPlanetsProvider::IsPlanetLocked(const std::string& planetId) const {
    return _profile->IsPlanetLocked(planetId);
}

int32_t PlayerPlanetsProvider::GetPlanetSessionCount(const std::string& planetId) const {
    return _profile->GetPlanetSessionCount(planetId);
}

}  // namespace Meta::Planets::Providers
