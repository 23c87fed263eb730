#pragma once

#include <string>

namespace Game::Input::Configs {

/// Which joystick view the run instantiates.
struct CreateJoystickConfig {
    std::string joystickView;  // resource path of the view template

    const std::string& JoystickView() const { return joystickView; }
};

}  // namespace Game::Input::Configs
