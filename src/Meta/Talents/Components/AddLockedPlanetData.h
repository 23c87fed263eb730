/*
 * Carries the planet ids that AddLockedPlanet holds as its Value, and describes them for authoring
 * through Fields.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

#include <string>
#include <vector>

namespace Meta::Talents::Components {

struct AddLockedPlanetData {
    std::vector<std::string> PlanetIds;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("PlanetIds", &AddLockedPlanetData::PlanetIds)};
};

}  // namespace Meta::Talents::Components
