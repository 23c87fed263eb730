#pragma once

#include "Game/Input/Configs/CreateJoystickConfig.h"
#include "Game/Input/Configs/InputConfig.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <string>

namespace Game::Input::Configs {

/// Reads the input assets; omitted fields keep a new asset's defaults. Each read throws
/// Infrastructure::Configs::ConfigError naming the bad value.
class InputConfigsReader {
public:
    static constexpr const char* kInputConfigPath = "assets/configs/run/input_config.json";
    static constexpr const char* kCreateJoystickConfigPath = "assets/configs/run/create_joystick_config.json";

    static InputConfig LoadInputConfig(const std::string& path = kInputConfigPath);
    static CreateJoystickConfig LoadCreateJoystickConfig(const std::string& path = kCreateJoystickConfigPath);

    static InputConfig ReadInputConfig(const Infrastructure::Configs::ConfigNode& node);
    static CreateJoystickConfig ReadCreateJoystickConfig(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Game::Input::Configs
