/*
 * Reads the same config from a ConfigNode under stricter rules: the prefab path must not be empty
 * and durations must not be negative. Unknown members are refused at each level before the values
 * there are read.
 */
#include "Game/Player/Configs/PlayerCreationConfigReader.h"

namespace Game::Player::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
// Zero passes, -0.5 fails. The failure is raised on the child node, so the error points at the
// member and not at its parent.
float NonNegative(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v < 0.f) node[key].Fail("must not be negative");
    return v;
}
}  // namespace

PlayerCreationConfig PlayerCreationConfigReader::Load(const std::string& path) {
    return Read(ConfigNode::Load(path));
}

PlayerCreationConfig PlayerCreationConfigReader::Read(const ConfigNode& node) {
    // A new config member must be added to this list too, or assets that use it are rejected.
    node.RejectUnknown({"playerPrefab", "playerSpawnOffset", "useDepartureFromShip", "departureDescriptor",
                        "announcementInterval"});
    PlayerCreationConfig c;
    c.playerPrefab = node["playerPrefab"].String();
    if (c.playerPrefab.empty()) node["playerPrefab"].Fail("must name a view template");
    // The field's current value serves as the fallback, so an omitted offset stays at 10.
    c.playerSpawnOffset = node.Float("playerSpawnOffset", c.playerSpawnOffset);
    c.useDepartureFromShip = node.Bool("useDepartureFromShip", c.useDepartureFromShip);
    if (node.Has("departureDescriptor")) {
        const ConfigNode d = node["departureDescriptor"];
        d.RejectUnknown({"SequenceDelay", "OpenDoorDuration", "DepartureDuration", "DepartureDistance",
                         "HUDFadeDuration"});
        auto& out = c.departureDescriptor;
        out.SequenceDelay = NonNegative(d, "SequenceDelay", out.SequenceDelay);
        out.OpenDoorDuration = NonNegative(d, "OpenDoorDuration", out.OpenDoorDuration);
        out.DepartureDuration = NonNegative(d, "DepartureDuration", out.DepartureDuration);
        // The distance may be negative, unlike the durations: PlayerCreateSystem subtracts it from
        // the spawn height, so a negative one puts the end above the start.
        out.DepartureDistance = d.Float("DepartureDistance", out.DepartureDistance);
        out.HUDFadeDuration = NonNegative(d, "HUDFadeDuration", out.HUDFadeDuration);
    }
    c.announcementInterval = NonNegative(node, "announcementInterval", c.announcementInterval);
    return c;
}

}  // namespace Game::Player::Configs
