#pragma once

#include <string>

namespace Meta::GlobalMap::Input {

/// What a tap on a planet of the map opens (the planet popup binds one). Runs before
/// OnPlanetClicked; must not wait.
class IPlanetClickAction {
public:
    virtual ~IPlanetClickAction() = default;
    virtual void OnPlanetClick(const std::string& planetId) = 0;
};

}  // namespace Meta::GlobalMap::Input
