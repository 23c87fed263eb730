/*
 * Reads the ship creation config from a data asset. It walks the members the document has, not the
 * fields of the class, so an absent member leaves its default in place and an unrecognised name
 * ends in a failure. Floats pass through a check that refuses infinities and NaN.
 */
#include "Game/Player/Configs/PlayerCreationConfig.h"

#include <cmath>

#include "platform/engine/DataAsset.h"

namespace Game::Player::Configs {

namespace {

float FiniteFloat(const engine::DataNode& node) {
    const float value = node.Float();
    if (!std::isfinite(value)) node.Fail("must be a finite number");
    return value;
}

ShipDepartureDescriptor ReadDescriptor(const engine::DataNode& node) {
    ShipDepartureDescriptor descriptor;
    for (const auto& [key, value] : node.Members()) {
        bool known = false;
        // Compares the key with each entry of the field table; the match writes through its member
        // pointer and sets known by way of the comma operator. The key "DepartureDistance", for
        // example, writes only the fourth entry. A new field therefore needs a table entry but no
        // change here.
        std::apply(
            [&](const auto&... field) {
                ((key == field.Name ? (descriptor.*(field.Member) = FiniteFloat(value), known = true) : false), ...);
            },
            ShipDepartureDescriptor::Fields);
        if (!known) value.Fail("unknown member");
    }
    return descriptor;
}

}  // namespace

PlayerCreationConfig PlayerCreationConfig::FromAsset(const engine::DataAsset& asset) {
    PlayerCreationConfig config;
    for (const auto& [key, node] : asset.Root().Members()) {
        if (key == "playerPrefab")
            config.playerPrefab = node.String();
        else if (key == "playerSpawnOffset")
            config.playerSpawnOffset = FiniteFloat(node);
        else if (key == "useDepartureFromShip")
            config.useDepartureFromShip = node.Bool();
        else if (key == "departureDescriptor")
            config.departureDescriptor = ReadDescriptor(node);
        else if (key == "announcementInterval")
            config.announcementInterval = FiniteFloat(node);
        else
            node.Fail("unknown member");
    }
    return config;
}

PlayerCreationConfig PlayerCreationConfig::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

}  // namespace Game::Player::Configs
