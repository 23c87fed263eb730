#pragma once

#include "Game/Input/Configs/CreateJoystickConfig.h"
#include "Game/Input/Configs/InputConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Game::Input::Configs {

/// Reads the input assets; omitted fields keep a new asset's defaults. Each read throws
/// Infrastructure::Configs::ConfigError naming the bad value.
class InputConfigsReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kInputConfigPath = "configs/run/input_config.json";
    /// Resource path under the assets folder.
    static constexpr const char* kCreateJoystickConfigPath = "configs/run/create_joystick_config.json";

    static InputConfig LoadInputConfig(const std::string& path = engine::Resources::FilePath(kInputConfigPath));
    static CreateJoystickConfig LoadCreateJoystickConfig(
        const std::string& path = engine::Resources::FilePath(kCreateJoystickConfigPath));

    static InputConfig ReadInputConfig(const Infrastructure::Configs::ConfigNode& node);
    static CreateJoystickConfig ReadCreateJoystickConfig(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Input::Configs
