#pragma once

#include "Meta/Asteroids/Services/IAsteroidYieldSource.h"
#include "platform/di/Interfaces.h"

namespace Meta::Asteroids::Services {

/// Stands in while the idle-mining database is not bound under IAsteroidYieldSource:
/// every planet reads as having no mining data, so asteroids come empty.
class MissingAsteroidYieldSource final : public IAsteroidYieldSource {
public:
    using Interfaces = di::Interfaces<IAsteroidYieldSource>;
    std::optional<PlanetAsteroidYield> GetYield(const std::string& planetId) const override;
};

}  // namespace Meta::Asteroids::Services
