/*
 * Turns the database file into a PlanetsDataBase by reading the listed planet files one after
 * another in list order. Errors are not caught here, so one bad planet file fails the whole load.
 */
#include "Game/Planet/Configs/PlanetsDataBaseReader.h"

#include "Game/Planet/Configs/PlanetConfigReader.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <filesystem>

namespace Game::Planet::Configs {

using Infrastructure::Configs::ConfigNode;

PlanetsDataBase PlanetsDataBaseReader::Load(const std::string& path) {
    auto root = ConfigNode::Load(path);
    root.RejectUnknown({"planets"});
    // For "configs/planets/planets_database.json" the folder is "configs/planets", so the entry
    // "p_1.json" loads "configs/planets/p_1.json".
    auto folder = std::filesystem::path(path).parent_path();
    std::vector<std::shared_ptr<const PlanetConfig>> planets;
    for (const auto& entry : root["planets"].Items()) {
        // Entries name files beside the database; anything that could leave that folder is refused.
        std::string name = entry.FileName();
        auto planet = ConfigNode::Load((folder / name).string());
        planets.push_back(std::make_shared<const PlanetConfig>(PlanetConfigReader::Read(planet)));
    }
    return PlanetsDataBase(std::move(planets));
}

}  // namespace Game::Planet::Configs
