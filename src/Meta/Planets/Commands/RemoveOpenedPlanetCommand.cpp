/*
 * Removes an opened planet by passing its id to the provider; marking the planet as destroyed is a
 * separate call that the caller makes.
 */
#include "Meta/Planets/Commands/RemoveOpenedPlanetCommand.h"

#include <stdexcept>
#include <utility>

namespace Meta::Planets::Commands {

RemoveOpenedPlanetCommand::RemoveOpenedPlanetCommand(std::shared_ptr<Providers::PlayerPlanetsProvider> planets)
    : _planets(std::move(planets)) {
    if (!_planets) throw std::invalid_argument("RemoveOpenedPlanetCommand needs the planets provider");
}

void RemoveOpenedPlanetCommand::Execute(const std::string& planetId) { _planets->RemoveOpenedPlanet(planetId); }

}  // namespace Meta::Planets::Commands
