/*
 * Checks the defaults of a snapshot preset and the reset that points every preset at the config's
 * one input settings object.
 */
#include "DebugMenu/Snapshots/SnapshotParametersConfig.h"

#include <gtest/gtest.h>

namespace {

using DebugMenu::Snapshots::ParametersData;
using DebugMenu::Snapshots::ShapshotData;
using DebugMenu::Snapshots::SnapshotParametersConfig;

TEST(SnapshotParametersConfig, ANewPresetHasTheDefaultsAndNoInputSettings) {
    const ParametersData preset;
    EXPECT_EQ(preset.label, "5 mins");
    EXPECT_EQ(preset.damageLevel, 0);
    EXPECT_EQ(preset.fuel, 50.f);
    EXPECT_EQ(preset.damage, 25);
    EXPECT_EQ(preset.droneCapacity, 1000.0);
    EXPECT_EQ(preset.inputSettings, nullptr);
    EXPECT_TRUE(SnapshotParametersConfig{}.data.empty());
    EXPECT_TRUE(ShapshotData{}.parameters.empty());
}

TEST(SnapshotParametersConfig, ResettingGivesEveryPresetTheOneReferenceObject) {
    SnapshotParametersConfig config;
    config.ResetAllInputToReferenceData();  // no snapshots: nothing to do
    config.data.resize(3);
    config.ResetAllInputToReferenceData();  // snapshots without presets
    EXPECT_TRUE(config.data[0].parameters.empty());

    config.data[0].parameters.resize(2);
    config.data[2].parameters.resize(1);
    // This preset starts with settings of its own, so the reset must replace a pointer and not
    // just fill in the null ones.
    config.data[2].parameters[0].inputSettings = std::make_shared<Game::Input::Data::InputSettingsData>();
    config.ResetAllInputToReferenceData();
    // Changed only after the reset: copies made during it would keep the old value and fail below.
    config.InputReferenceSettings->lerpSpeed = 0.75f;
    for (const auto* preset :
         {&config.data[0].parameters[0], &config.data[0].parameters[1], &config.data[2].parameters[0]}) {
        // Compares the pointers, so an equal copy would not do.
        EXPECT_EQ(preset->inputSettings, config.InputReferenceSettings);
        EXPECT_EQ(preset->inputSettings->lerpSpeed, 0.75f) << "a later change shows in every preset";
    }
}

}  // namespace
