/*
 * Reads the controller's settings from a data asset, strictly: a root that is not an object or an
 * unknown key fails, while absent keys keep their defaults.
 */
#include "packages/vibration/VibrationControllerSettings.h"

#include "platform/engine/DataAsset.h"

namespace Vibration {

VibrationControllerSettings VibrationControllerSettings::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    if (!root.IsObject()) root.Fail("expected an object");
    VibrationControllerSettings settings;
    // With {"logging": true} only logging changes and enabledOnDefault stays true; an empty object
    // yields both defaults.
    for (const auto& [key, node] : root.Members()) {
        // A misspelt key would silently leave the default in place.
        if (key == "enabledOnDefault")
            settings.enabledOnDefault = node.Bool();
        else if (key == "logging")
            settings.logging = node.Bool();
        else
            node.Fail("unknown member");
    }
    return settings;
}

VibrationControllerSettings VibrationControllerSettings::Load(const std::string& path) {
    return FromAsset(engine::DataAsset::Read(path));
}

}  // namespace Vibration
