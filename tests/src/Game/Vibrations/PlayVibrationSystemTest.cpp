#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/Ecs/Systems/PlayVibrationSystem.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "platform/ecs/World.h"
#include "packages/vibration/HapticsVibrationController.h"
#include "platform/engine/Prefs.h"
#include "platform/sdk/Haptics/StandInHaptics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Game::Vibrations;

// Keeps the arguments of every ContinuousHaptic call in call order and ignores the other commands.
// It always reports vibration as enabled, so a missing entry in `played` can't be put down to the
// switch.
struct RecordingController final : Vibration::IVibrationController {
    std::vector<Configs::VibrationConfig::VibrationItemSetting> played;
    void Initialize() override {}
    void Haptic(sdk::HapticPreset) override {}
    void SetVibrationState(bool) override {}
    bool IsVibrationEnabled() const override { return true; }
    void ContinuousHaptic(float amplitude, float frequency, float time) override {
        // The item is filled by position, so this order has to match the setting's fields:
        // amplitude, frequency, time.
        played.push_back({amplitude, frequency, time});
    }
};

TEST(PlayVibrationSystem, EachRequestPlaysTheSettingOfItsTypeOnce) {
    // The capture has to exist before the wrapper is built, because the wrapper's creation message
    // is expected as the first line.
    Tests::LogCapture log;
    auto aspect = std::make_shared<::Ecs::MainAspect>();
    ecs::World world(aspect);
    auto controller = std::make_shared<RecordingController>();
    Game::Vibrations::Ecs::Systems::PlayVibrationSystem system(
        *aspect, std::make_shared<Services::VibrationEcsWrapper>(controller));
    auto config = std::make_shared<Configs::VibrationConfig>();
    // The two settings differ in every field, so a single compared field is enough to tell which
    // one was played.
    config->damageAndroid = {0.2f, 0.3f, 0.05f};
    config->destroyAndroid = {0.9f, 0.8f, 0.2f};

    ecs::Entity entity = ecs::NullEntity;
    // Destroy is queued before Damage, so the checks on played[0] (amplitude 0.9) and played[1]
    // (time 0.05) also pin the order of play.
    for (VibrationType type : {VibrationType::Destroy, VibrationType::Damage}) {
        auto& request = aspect->VibrationRequest.NewEntity(entity);
        request.type = type;
        request.cfg = config;
    }
    aspect->VibrationRequest.NewEntity(entity).type = VibrationType::Damage;  // no configuration: log only
    system.Run();
    // The second run must find nothing left: requests that survived the first would bring the
    // recorded count from 2 to 4.
    system.Run();

    ASSERT_EQ(controller->played.size(), 2u);
    EXPECT_EQ(controller->played[0].amplitude, 0.9f);
    EXPECT_EQ(controller->played[1].time, 0.05f);
    EXPECT_EQ(aspect->VibrationRequest.Size(), 0u);
    // Three entities were made for the requests, the one without a configuration included, and
    // none may outlive its request.
    EXPECT_EQ(world.AliveCount(), 0u);
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "engine: [Vibration Wrapper]: Created!");
    EXPECT_EQ(log.Lines()[1], "engine: [Vibration Wrapper]: play haptic: Destroy");
}

TEST(VibrationEcsWrapper, DamagePlaysTheDamageSettingAndEveryOtherTypeTheDestroySetting) {
    auto controller = std::make_shared<RecordingController>();
    Services::VibrationEcsWrapper wrapper(controller);
    Configs::VibrationConfig config;
    EXPECT_FLOAT_EQ(config.damageAndroid.amplitude, 0.01607143f) << "a new asset's values";
    EXPECT_FLOAT_EQ(config.destroyAndroid.time, 0.03571429f);
    // The expected values are pointers into the same configuration, so the checks follow its
    // defaults. The value cast from 7 stands for a type other than Damage and must end at the
    // destroy setting.
    const std::pair<VibrationType, const Configs::VibrationConfig::VibrationItemSetting*> cases[] = {
        {VibrationType::Damage, &config.damageAndroid},
        {VibrationType::Destroy, &config.destroyAndroid},
        {static_cast<VibrationType>(7), &config.destroyAndroid},
    };
    for (const auto& [type, setting] : cases) {
        controller->played.clear();
        wrapper.Haptic(type, &config);
        ASSERT_EQ(controller->played.size(), 1u);
        EXPECT_EQ(controller->played[0].amplitude, setting->amplitude);
        EXPECT_EQ(controller->played[0].frequency, setting->frequency);
        EXPECT_EQ(controller->played[0].time, setting->time);
    }
}

TEST(PlayVibrationSystem, WithVibrationOffTheRequestsAreConsumedAndNothingIsFelt) {
    Tests::TempDir dir;
    // The preferences live in a temporary directory, so the test starts with no stored switch.
    // `dir` and `prefs` are declared before the controller, which holds a plain pointer to
    // `prefs`, and so outlive it.
    engine::Prefs prefs((dir.Path() / "prefs.json").string());
    auto haptics = std::make_shared<sdk::StandInHaptics>();
    auto settings = std::make_shared<Vibration::VibrationControllerSettings>();
    settings->logging = true;
    auto controller = std::make_shared<Vibration::HapticsVibrationController>(settings, haptics, &prefs);
    controller->Initialize();
    auto aspect = std::make_shared<::Ecs::MainAspect>();
    ecs::World world(aspect);
    Game::Vibrations::Ecs::Systems::PlayVibrationSystem system(
        *aspect, std::make_shared<Services::VibrationEcsWrapper>(controller));
    auto config = std::make_shared<Configs::VibrationConfig>();
    // Queues one damage request on an entity of its own; the handle is dropped because only the
    // system needs to find it.
    auto request = [&] {
        ecs::Entity entity = ecs::NullEntity;
        auto& r = aspect->VibrationRequest.NewEntity(entity);
        r.type = VibrationType::Damage;
        r.cfg = config;
    };

    request();
    system.Run();
    EXPECT_EQ(haptics->PlayedCount(), 1) << "on until the player switches it off";

    controller->SetVibrationState(false);
    // Capturing starts after the first, audible request, so the count below covers only the two
    // made while vibration is off.
    Tests::LogCapture log;
    request();
    request();
    system.Run();
    EXPECT_EQ(haptics->PlayedCount(), 1);
    EXPECT_EQ(aspect->VibrationRequest.Size(), 0u);
    EXPECT_EQ(world.AliveCount(), 0u);
    // The fallback of -1 differs from both switch values, so reading 0 proves that the off state
    // was really stored.
    EXPECT_EQ(prefs.GetInt(Vibration::HapticsVibrationController::VIBRATION_KEY, -1), 0);
    int skipped = 0;
    for (const auto& line : log.Lines()) skipped += line.find("but vibration disabled") != std::string::npos ? 1 : 0;
    EXPECT_EQ(skipped, 2) << "each request is logged";
}

}  // namespace
