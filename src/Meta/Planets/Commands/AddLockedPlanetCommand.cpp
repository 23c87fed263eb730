/*
 * Writes a list of planet ids to the profile as locked, one by one and in the given order. It goes
 * straight to the profile and not through PlayerPlanetsProvider, so OnAddLockedPlanet is not
 * raised.
 */
#include "Meta/Planets/Commands/AddLockedPlanetCommand.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Planets::Commands {

AddLockedPlanetCommand::AddLockedPlanetCommand(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("AddLockedPlanetCommand needs the profile");
}

void AddLockedPlanetCommand::Execute(const std::vector<std::string>& planetIds) {
    // The profile skips ids that are already locked or opened.
    for (const auto& id : planetIds) _profile->AddLockedPlanet(id);
}

}  // namespace Meta::Planets::Commands
