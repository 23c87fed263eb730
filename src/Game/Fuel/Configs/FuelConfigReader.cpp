/*
 * Turns a config node into a FuelConfig, refusing unknown keys and negative numbers; Load only
 * adds the file reading.
 */
#include "Game/Fuel/Configs/FuelConfigReader.h"

namespace Game::Fuel::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
// Zero passes, -0.5 fails, and an omitted key yields the fallback.
float NonNegative(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v < 0.f) node[key].Fail("must not be negative");
    return v;
}
}  // namespace

FuelConfig FuelConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

FuelConfig FuelConfigReader::Read(const ConfigNode& node) {
    // A new field must be added to this list as well as read below, or files that set it are
    // rejected.
    node.RejectUnknown({"fuelPerMeter", "ignoreMovementValue", "drillPowBase", "drillPowCore", "baseDrillConsumption"});
    FuelConfig c;
    c.fuelPerMeter = NonNegative(node, "fuelPerMeter", c.fuelPerMeter);
    c.ignoreMovementValue = NonNegative(node, "ignoreMovementValue", c.ignoreMovementValue);
    c.drillPowBase = NonNegative(node, "drillPowBase", c.drillPowBase);
    c.drillPowCore = NonNegative(node, "drillPowCore", c.drillPowCore);
    c.baseDrillConsumption = NonNegative(node, "baseDrillConsumption", c.baseDrillConsumption);
    return c;
}

}  // namespace Game::Fuel::Configs
