/*
 * Opens a planet through the provider and then reports it to analytics.
 */
#include "Meta/Planets/Commands/AddOpenedPlanetCommand.h"

#include <stdexcept>
#include <utility>

namespace Meta::Planets::Commands {

AddOpenedPlanetCommand::AddOpenedPlanetCommand(std::shared_ptr<Providers::PlayerPlanetsProvider> planets,
                                               std::shared_ptr<Analytics::Services::IGameAnalytics> analytics)
    : _planets(std::move(planets)), _analytics(std::move(analytics)) {
    if (!_planets || !_analytics)
        throw std::invalid_argument("AddOpenedPlanetCommand needs the planets provider and the statistics");
}

// There is no check for a planet that is already open, so each call sends a purchase event. The
// report goes out after the planet has been added.
void AddOpenedPlanetCommand::Execute(const std::string& planetId) {
    _planets->AddOpenedPlanet(planetId);
    _analytics->SendPlanetPurchaseEvent(planetId);
}

}  // namespace Meta::Planets::Commands
