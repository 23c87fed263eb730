#pragma once

#include "Meta/Asteroids/Services/PlanetAsteroidYield.h"

#include <optional>
#include <string>

namespace Meta::Asteroids::Services {

/// The idle-mining side of a planet for asteroids; the idle-mining database answers it.
class IAsteroidYieldSource {
public:
    virtual ~IAsteroidYieldSource() = default;
    /// Empty (and logged by the source) for a planet without idle-mining data.
    virtual std::optional<PlanetAsteroidYield> GetYield(const std::string& planetId) const = 0;
};

}  // namespace Meta::Asteroids::Services
