#pragma once

#include "Game/Input/Data/InputSettingsData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace DebugMenu::Snapshots {

/// One named preset of the ship's run parameters.
struct ParametersData {
    std::string label = "5 mins";
    int32_t damageLevel = 0;
    float fuel = 50;
    int32_t damage = 25;
    double droneCapacity = 1000;
    /// Shared, not copied: presets reset to the reference all hold the config's one object.
    std::shared_ptr<Game::Input::Data::InputSettingsData> inputSettings;
};

}  // namespace DebugMenu::Snapshots
