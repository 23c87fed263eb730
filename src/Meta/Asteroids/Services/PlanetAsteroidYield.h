#pragma once

#include <string>
#include <vector>

namespace Meta::Asteroids::Services {

/// What an asteroid's load is made from: the planet's idle-mining trip length, the
/// yield per trip at the planet's saved mining level and the shares of its resources.
struct PlanetAsteroidYield {
    struct Share {
        std::string itemId;
        float Percentage = 0;
    };
    float miningDuration = 0;
    double resourcesPerTime = 0;
    std::vector<Share> itemsPercentages;
};

}  // namespace Meta::Asteroids::Services
