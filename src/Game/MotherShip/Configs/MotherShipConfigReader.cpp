/*
 * Turns the mothership's JSON into a MotherShipConfig, with Load reading the file and Read
 * checking the values.
 */
#include "Game/MotherShip/Configs/MotherShipConfigReader.h"

namespace Game::MotherShip::Configs {

using Infrastructure::Configs::ConfigNode;

MotherShipConfig MotherShipConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

MotherShipConfig MotherShipConfigReader::Read(const ConfigNode& node) {
    // Catches a misspelled offset key, which would otherwise go unnoticed and leave the default of
    // 5.
    node.RejectUnknown({"motherShipPrefab", "motherShipSpawnOffset"});
    MotherShipConfig c;
    c.motherShipPrefab = node["motherShipPrefab"].String();
    // The template path has no default, so an empty one is refused here rather than when the run
    // loads it.
    if (c.motherShipPrefab.empty()) node["motherShipPrefab"].Fail("must name a view template");
    c.motherShipSpawnOffset = node.Float("motherShipSpawnOffset", c.motherShipSpawnOffset);
    return c;
}

}  // namespace Game::MotherShip::Configs
