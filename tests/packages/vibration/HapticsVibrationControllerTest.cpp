#include "packages/vibration/HapticsVibrationController.h"
#include "packages/vibration/VibrationControllerInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/DataAssetError.h"
#include "platform/engine/Prefs.h"
#include "platform/sdk/Haptics/StandInHaptics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vibration::HapticsVibrationController;
using Vibration::VibrationControllerSettings;

// Haptics that remember the switch and can be told to fail.
class ScriptedHaptics final : public sdk::IHaptics {
public:
    void Initialize() override { ++initializations; }
    // Kept as a list and not as a last value, so that a missing or repeated switch shows up too.
    void SetHapticsEnabled(bool enabled) override { switches.push_back(enabled); }
    void PlayPreset(sdk::HapticPreset preset) override {
        // Throws before recording, so a failed preset never appears in presets.
        if (failing) throw std::runtime_error("motor gone");
        presets.push_back(preset);
    }
    void PlayConstant(float, float, float) override { ++constants; }

    int initializations = 0;
    bool failing = false;
    std::vector<bool> switches;
    std::vector<sdk::HapticPreset> presets;
    int constants = 0;
};

// The members depend on their order: prefs takes its path from dir, so dir has to be constructed
// first, and it is destroyed last, after prefs is gone.
struct Fixture {
    Tests::TempDir dir;
    engine::Prefs prefs{(dir.Path() / "prefs.json").string()};
    std::shared_ptr<VibrationControllerSettings> settings = std::make_shared<VibrationControllerSettings>();
    std::shared_ptr<ScriptedHaptics> haptics = std::make_shared<ScriptedHaptics>();

    // On by default here because most of the controller tests read the log; a test that wants
    // silence turns it off before Make.
    Fixture() { settings->logging = true; }
    // The controller gets a plain pointer to prefs, so the fixture must outlive it. Settings and
    // haptics are shared, which lets a test change them after the controller exists.
    HapticsVibrationController Make() { return HapticsVibrationController(settings, haptics, &prefs); }
};

TEST(HapticsVibrationController, InitializeReadsTheStoredChoiceOrWritesTheDefault) {
    // An empty stored means that the key is absent, the only case in which enabledOnDefault
    // matters and something is written.
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool enabledOnDefault;
        bool expected;
        int storedAfter;
    };
    const Case cases[] = {
        {"first launch, default on", std::nullopt, true, true, 1},
        {"first launch, default off", std::nullopt, false, false, 0},
        {"stored on beats the default", 1, false, true, 1},
        {"stored off", 0, true, false, 0},
        {"below 0 reads off", -1, true, false, -1},
        {"above 1 reads on", 5, false, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.settings->enabledOnDefault = c.enabledOnDefault;
        // Has to happen before Initialize, which is the moment the choice is read.
        if (c.stored) f.prefs.SetInt(HapticsVibrationController::VIBRATION_KEY, *c.stored);
        auto controller = f.Make();
        Tests::LogCapture log("engine");
        controller.Initialize();
        EXPECT_EQ(controller.IsVibrationEnabled(), c.expected);
        // The fallback 99 matches no row, so a key that was never written fails the check. The
        // rows with -1 and 5 also show that a stored number is left as it is and not rewritten to
        // 0 or 1.
        EXPECT_EQ(f.prefs.GetInt(HapticsVibrationController::VIBRATION_KEY, 99), c.storedAfter);
        EXPECT_EQ(f.haptics->initializations, 1);
        // The braces make a list of one element, so the haptics must be told the state exactly
        // once, also when it is off.
        EXPECT_EQ(f.haptics->switches, std::vector<bool>{c.expected});
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(std::string("[HapticsVibrationController] Initialized. Vibration state: ") +
                                      (c.expected ? "True" : "False")),
                  std::string::npos)
            << log.Lines()[0];
    }
}

TEST(HapticsVibrationController, PlaysOnlyWhileOnAndSavesEverySwitch) {
    Fixture f;
    auto controller = f.Make();
    controller.Haptic(sdk::HapticPreset::Success);
    EXPECT_TRUE(f.haptics->presets.empty()) << "off until initialised";

    controller.Initialize();
    // Capturing starts after Initialize, so its own line is not among the expected ones.
    Tests::LogCapture log("engine");
    controller.Haptic(sdk::HapticPreset::Success);
    controller.SetVibrationState(false);
    controller.Haptic(sdk::HapticPreset::LightImpact);
    controller.ContinuousHaptic(1, 0.5f, 2);
    // Read before switching back on, because the later 1 alone would not show that switching off
    // was saved too.
    EXPECT_EQ(f.prefs.GetInt(HapticsVibrationController::VIBRATION_KEY, 99), 0);
    controller.SetVibrationState(true);
    controller.ContinuousHaptic(1, 0.5f, 2);

    // Three presets were asked for, but only the one between Initialize and the switch to off gets
    // through.
    EXPECT_EQ(f.haptics->presets, std::vector<sdk::HapticPreset>{sdk::HapticPreset::Success});
    EXPECT_EQ(f.haptics->constants, 1);
    EXPECT_EQ(f.prefs.GetInt(HapticsVibrationController::VIBRATION_KEY, 99), 1);
    // The first true comes from Initialize, the other two from the SetVibrationState calls.
    EXPECT_EQ(f.haptics->switches, (std::vector<bool>{true, false, true}));
    // Refused requests are logged as well. The constant vibration played at the end adds no line,
    // so there are five lines for six calls.
    const std::vector<std::string> expected = {
        "Haptic: Success, Played!",
        "State changed. Current state: False",
        "Try Haptic: LightImpact, but vibration disabled",
        "Try ContinuousHaptic, but vibration disabled",
        "State changed. Current state: True",
    };
    ASSERT_EQ(log.Lines().size(), expected.size());
    // Looks for the text inside the line, so anything the logger puts around it does not matter.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(log.Lines()[i].find("[HapticsVibrationController] " + expected[i]), std::string::npos)
            << log.Lines()[i];
}

TEST(HapticsVibrationController, LoggingOffWritesNothingButAFailingMotorIsAlwaysReported) {
    Fixture f;
    f.settings->logging = false;
    auto controller = f.Make();
    Tests::LogCapture log("engine");
    controller.Initialize();
    controller.SetVibrationState(false);
    controller.Haptic(sdk::HapticPreset::Warning);
    EXPECT_TRUE(log.Lines().empty());

    // Vibration must be on again, otherwise the request would be dropped before it reached the
    // failing motor.
    controller.SetVibrationState(true);
    f.haptics->failing = true;
    // The exception from the haptics must stop inside the controller, and its text must reach the
    // log although logging is off.
    EXPECT_NO_THROW(controller.Haptic(sdk::HapticPreset::Warning));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("motor gone"), std::string::npos);
}

TEST(VibrationControllerInstaller, BindsOneControllerOverTheApplicationsHaptics) {
    di::Container container;
    auto haptics = std::make_shared<sdk::StandInHaptics>();
    // The installer is given only the settings, so the haptics have to be bound separately before
    // the controller is resolved.
    container.Bind<sdk::IHaptics>().FromInstance(haptics);
    auto settings = std::make_shared<VibrationControllerSettings>();
    container.Install<Vibration::VibrationControllerInstaller>(settings);
    auto controller = container.Resolve<Vibration::IVibrationController>();
    // Resolving twice gives the same object. Two controllers would each hold their own on/off
    // state.
    EXPECT_EQ(controller, container.Resolve<Vibration::IVibrationController>());
    EXPECT_EQ(container.Resolve<VibrationControllerSettings>(), settings);
    EXPECT_NE(dynamic_cast<HapticsVibrationController*>(controller.get()), nullptr);
}

TEST(VibrationControllerSettings, ReadsTheAssetAndRefusesUnknownMembers) {
    const auto read = VibrationControllerSettings::FromAsset(
        engine::DataAsset::Parse("configs/VibrationControllerSettings", R"({"enabledOnDefault": false})"));
    EXPECT_FALSE(read.enabledOnDefault);
    // The asset does not mention logging, so this is the default of the settings themselves.
    EXPECT_FALSE(read.logging);
    // A misspelt member is an error, so a typo cannot silently leave the default in force.
    EXPECT_THROW(VibrationControllerSettings::FromAsset(
                     engine::DataAsset::Parse("configs/VibrationControllerSettings", R"({"enabledByDefault": true})")),
                 engine::DataAssetError);
    // A number is not accepted in place of a boolean.
    EXPECT_THROW(VibrationControllerSettings::FromAsset(
                     engine::DataAsset::Parse("configs/VibrationControllerSettings", R"({"logging": 1})")),
                 engine::DataAssetError);
}

TEST(StandInHaptics, PlaysNothingBeforeItStartsOrWhileDisabled) {
    sdk::StandInHaptics haptics;
    haptics.PlayPreset(sdk::HapticPreset::Success);
    haptics.Initialize();
    EXPECT_FALSE(haptics.HasDevice()) << "no window, no device scan";
    haptics.SetHapticsEnabled(false);
    haptics.PlayConstant(1, 1, 1);
    haptics.SetHapticsEnabled(true);
    haptics.PlayPreset(sdk::HapticPreset::HeavyImpact);
    haptics.PlayConstant(0.25f, 0.5f, 2);
    // Four requests were made: the one before Initialize and the one while disabled are neither
    // played nor counted, so History starts with HeavyImpact.
    ASSERT_EQ(haptics.PlayedCount(), 2);
    EXPECT_FALSE(haptics.History()[0].constant);
    EXPECT_EQ(haptics.History()[0].preset, sdk::HapticPreset::HeavyImpact);
    EXPECT_TRUE(haptics.History()[1].constant);
    EXPECT_EQ(haptics.History()[1].duration, 2);
}

}  // namespace
