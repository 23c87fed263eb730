#pragma once

#include <string>

namespace engine {
class DataAsset;
}

namespace Vibration {

/// Tuning of the vibration controller, a data asset ("configs/VibrationControllerSettings").
struct VibrationControllerSettings {
    static constexpr const char* AssetPath = "configs/VibrationControllerSettings";

    /// The state of a player who never chose.
    bool enabledOnDefault = true;
    /// Whether the controller writes its log lines.
    bool logging = false;

    /// Reads the asset; a missing member keeps the default. Throws engine::DataAssetError
    /// naming the file and the JSON pointer of the bad value.
    static VibrationControllerSettings FromAsset(const engine::DataAsset& asset);
    /// FromAsset of the asset at `path` (a resource path under assets/).
    static VibrationControllerSettings Load(const std::string& path = AssetPath);
};

}  // namespace Vibration
