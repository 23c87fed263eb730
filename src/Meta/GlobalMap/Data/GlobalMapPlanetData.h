#pragma once

#include "platform/engine/Sprite.h"
#include "platform/math/Vector3.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Meta::GlobalMap::Data {

/// Where one planet sits on the map and what its strip shows.
struct GlobalMapPlanetData {
    static constexpr float DegToRad = 0.017453292f;

    std::string id;
    int angle = 0;                   // degrees from the map centre
    float distanceFromCenter = 0.f;  // map units
    float planetRootScale = 1.f;
    std::vector<std::shared_ptr<engine::Sprite>> resourceIcons;  // in display order

    GlobalMapPlanetData() = default;
    GlobalMapPlanetData(std::string planetId, int angleDegrees, float distance, float rootScale,
                        std::vector<std::shared_ptr<engine::Sprite>> icons)
        : id(std::move(planetId)), angle(angleDegrees), distanceFromCenter(distance), planetRootScale(rootScale),
          resourceIcons(std::move(icons)) {}

    /// The planet's place on the map plane.
    engine::Vector3 GetPositionAndRotation() const {
        const float radians = static_cast<float>(angle) * DegToRad;
        return {distanceFromCenter * std::cos(radians), distanceFromCenter * std::sin(radians), 0.f};
    }
};

}  // namespace Meta::GlobalMap::Data
