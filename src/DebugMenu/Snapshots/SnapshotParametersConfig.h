#pragma once

#include "DebugMenu/Snapshots/ShapshotData.h"
#include "Game/Input/Data/InputSettingsData.h"

#include <memory>
#include <vector>

namespace DebugMenu::Snapshots {

/// Designers' presets of run parameters, grouped into snapshots. Nothing in the game reads them.
struct SnapshotParametersConfig {
    std::vector<ShapshotData> data;
    std::shared_ptr<Game::Input::Data::InputSettingsData> InputReferenceSettings =
        std::make_shared<Game::Input::Data::InputSettingsData>();

    /// Every preset of every snapshot takes the reference input settings, the one object:
    /// a later change of the reference shows in all of them.
    void ResetAllInputToReferenceData() {
        for (auto& snapshot : data)
            for (auto& preset : snapshot.parameters) preset.inputSettings = InputReferenceSettings;
    }
};

}  // namespace DebugMenu::Snapshots
