#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/Ecs/Systems/PlayVibrationSystem.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"
#include "platform/ecs/World.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Game::Vibrations;

struct RecordingController final : Infrastructure::Vibrations::IVibrationController {
    std::vector<Configs::HapticSetting> played;
    void Initialize() override {}
    void Haptic(sdk::HapticPreset) override {}
    void ContinuousHaptic(float amplitude, float frequency, float time) override {
        played.push_back({amplitude, frequency, time});
    }
};

TEST(PlayVibrationSystem, EachRequestPlaysTheSettingOfItsTypeOnce) {
    Tests::LogCapture log;
    auto aspect = std::make_shared<::Ecs::MainAspect>();
    ecs::World world(aspect);
    auto controller = std::make_shared<RecordingController>();
    Game::Vibrations::Ecs::Systems::PlayVibrationSystem system(
        *aspect, std::make_shared<Services::VibrationEcsWrapper>(controller));
    auto config = std::make_shared<Configs::VibrationConfig>();
    config->damageAndroid = {0.2f, 0.3f, 0.05f};
    config->destroyAndroid = {0.9f, 0.8f, 0.2f};

    ecs::Entity entity = ecs::NullEntity;
    for (VibrationType type : {VibrationType::Destroy, VibrationType::Damage}) {
        auto& request = aspect->VibrationRequest.NewEntity(entity);
        request.type = type;
        request.cfg = config;
    }
    aspect->VibrationRequest.NewEntity(entity).type = VibrationType::Damage;  // no configuration: log only
    system.Run();
    system.Run();

    ASSERT_EQ(controller->played.size(), 2u);
    EXPECT_EQ(controller->played[0].amplitude, 0.9f);
    EXPECT_EQ(controller->played[1].time, 0.05f);
    EXPECT_EQ(aspect->VibrationRequest.Size(), 0u);
    EXPECT_EQ(world.AliveCount(), 0u);
    EXPECT_EQ(log.Lines().front(), "engine: [Vibration Wrapper]: play haptic: Destroy");
}

}  // namespace
