/*
 * Converts between the layout file and PlanetLayout. Load and Write share the same keys and [x, y,
 * z] vectors, so a written layout can be loaded again, and numbers go out through
 * PlanetsDataConfigWriter::Decimal to stay short.
 */
#include "PlanetLayout.h"

#include "PlanetsDataConfigWriter.h"

#include "Infrastructure/Configs/ConfigNode.h"

#include <nlohmann/json.hpp>

namespace PlanetPositioning {

namespace {

using Infrastructure::Configs::ConfigNode;

// Takes exactly three numbers; a shorter or longer list fails on the list itself, before any item
// is indexed.
engine::Vector3 ReadVector(const ConfigNode& node) {
    const auto items = node.Items();
    if (items.size() != 3) node.Fail("must be [x, y, z]");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

using PlanetPositioning::PlanetsDataConfigWriter;

nlohmann::ordered_json WriteVector(const engine::Vector3& v) {
    return nlohmann::ordered_json::array({PlanetsDataConfigWriter::Decimal(v.x), PlanetsDataConfigWriter::Decimal(v.y),
                                          PlanetsDataConfigWriter::Decimal(v.z)});
}

}  // namespace

PlanetLayout PlanetLayout::Load(const std::string& path) {
    const ConfigNode root = ConfigNode::Load(path);
    root.RejectUnknown({"motherShip", "planets"});
    PlanetLayout layout;
    // The mothership may be left out, in which case it keeps the position a default Vector3 has.
    // Write puts the key in regardless.
    if (root.Has("motherShip")) layout.motherShip = ReadVector(root["motherShip"]);
    for (const ConfigNode& item : root["planets"].Items()) {
        item.RejectUnknown({"id", "position", "rootScale"});
        Planet planet;
        planet.id = item["id"].String();
        planet.position = ReadVector(item["position"]);
        planet.rootScale = item.Float("rootScale", planet.rootScale);
        layout.planets.push_back(std::move(planet));
    }
    return layout;
}

std::string PlanetLayout::Write() const {
    // ordered_json keeps keys in insertion order, where plain nlohmann::json would sort them by
    // name.
    nlohmann::ordered_json root;
    root["motherShip"] = WriteVector(motherShip);
    root["planets"] = nlohmann::ordered_json::array();
    for (const auto& planet : planets)
        root["planets"].push_back({{"id", planet.id},
                                   {"position", WriteVector(planet.position)},
                                   {"rootScale", PlanetsDataConfigWriter::Decimal(planet.rootScale)}});
    return root.dump(2) + "\n";
}

}  // namespace PlanetPositioning
