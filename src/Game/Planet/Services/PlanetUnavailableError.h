#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Planet::Services {

/// The run's planet cannot be played: its id is not in the database or its level cannot
/// be built. The run scene answers it by going back to the lobby.
class PlanetUnavailableError : public std::runtime_error {
public:
    PlanetUnavailableError(std::string planetId, const std::string& reason)
        : std::runtime_error("Planet \"" + planetId + "\" cannot be played: " + reason),
          _planetId(std::move(planetId)) {}

    const std::string& PlanetId() const { return _planetId; }

private:
    std::string _planetId;
};

}  // namespace Game::Planet::Services
