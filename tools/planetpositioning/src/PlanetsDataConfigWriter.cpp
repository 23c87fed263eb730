/*
 * Builds the planet list's JSON text in memory, keeping planets and icons in the config's order;
 * saving it is left to the caller.
 */
#include "PlanetsDataConfigWriter.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace PlanetPositioning {

namespace {
// Sprite names carry their folder under assets/; the config names them from sprites/.
constexpr std::string_view kSpritesFolder = "sprites/";
}  // namespace

double PlanetsDataConfigWriter::Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return std::strtod(text, nullptr);
}

std::string PlanetsDataConfigWriter::Write(const Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig& config) {
    nlohmann::ordered_json planets = nlohmann::ordered_json::array();
    for (const auto& planet : config.planetsData) {
        nlohmann::ordered_json icons = nlohmann::ordered_json::array();
        for (const auto& icon : planet.resourceIcons) {
            // A null icon becomes an empty name instead of being skipped, so the other icons keep
            // their places in the list.
            std::string name = icon ? icon->Name() : std::string();
            if (name.starts_with(kSpritesFolder)) name.erase(0, kSpritesFolder.size());
            icons.push_back(name);
        }
        planets.push_back({{"id", planet.id},
                           {"angle", planet.angle},
                           {"distanceFromCenter", Decimal(planet.distanceFromCenter)},
                           {"planetRootScale", Decimal(planet.planetRootScale)},
                           {"resourceIcons", icons}});
    }
    nlohmann::ordered_json root;
    root["planetsData"] = planets;
    return root.dump(2) + "\n";
}

}  // namespace PlanetPositioning
