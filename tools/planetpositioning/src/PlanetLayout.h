#pragma once

#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace PlanetPositioning {

/// The tool's scene as a file: where the mothership is and where each planet view was put
/// by hand, with its root scale.
struct PlanetLayout {
    struct Planet {
        std::string id;
        engine::Vector3 position;
        float rootScale = 1.f;
    };
    engine::Vector3 motherShip;
    std::vector<Planet> planets;

    /// Throws Infrastructure::Configs::ConfigError naming the bad value.
    static PlanetLayout Load(const std::string& path);
    std::string Write() const;
};

}  // namespace PlanetPositioning
