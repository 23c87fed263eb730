#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "Meta/Talents/Components/AddLockedPlanetData.h"

namespace Meta::Talents::Components {

/// Planets put on the map as locked (buyable) when the level is opened.
struct AddLockedPlanet {
    AddLockedPlanetData Value;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddLockedPlanet::Value)};
};

}  // namespace Meta::Talents::Components
