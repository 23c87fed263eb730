/*
 * Checks the glow of planet blocks at three depths: layers grouped by resource id, the brightness
 * curve over time, and the whole build with mask cameras, textures and the effect on the game
 * camera. Grouping and curve are static functions tested without a scene; the remaining tests use
 * GlowRun, whose provider hands the game camera to the controller. There SetLayers comes before
 * BuildGlowSystem, and it matters whether a frame is stepped before the build, because the view
 * switches its glow off when it starts.
 */
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/Services/GlowCameraController.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Camera/View/GameCameraView.h"
#include "Game/Camera/View/GlowEffect.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "tests/src/Game/Camera/BlockEffectsTestWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Game::Camera::Services::GlowCameraController;
using Game::Camera::View::GlowEffect;
using Tests::BlockEffectsTestWorld;

TEST(GlowCameraController, GroupsGlowingLayersByResourceInOrderOfFirstAppearance) {
    // Both iron configs are kept in variables so that the group's Config can be compared with the
    // earlier one.
    auto ironFirst = BlockEffectsTestWorld::Config("iron", true);
    auto ironSecond = BlockEffectsTestWorld::Config("iron", true);
    std::vector<Game::Planet::View::LayerData> layers{
        BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("stone", false)),
        BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("lava", true)),
        BlockEffectsTestWorld::Layer(ironFirst),
        BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("lava", true)),
        BlockEffectsTestWorld::Layer(ironSecond),
    };
    const auto groups = GlowCameraController::GroupGlowLayers(layers);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].ResourceId, "lava");
    // Indices are positions in the full layer list, not among the glowing layers: stone at 0 is
    // passed over but still counted, so lava holds 1 and 3 and iron 2 and 4.
    EXPECT_EQ(groups[0].Indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(groups[0].AssignedLayer, 13);
    // The mask is the single bit of the assigned layer: 1 << 13 is 8192 and 1 << 14 is 16384.
    // Layer and mask must change together, or a mask camera would cull its own blocks.
    EXPECT_EQ(groups[0].AssignedLayerMask, 8192);
    EXPECT_EQ(groups[1].ResourceId, "iron");
    EXPECT_EQ(groups[1].Count, 2);
    EXPECT_EQ(groups[1].Indices, (std::vector<int>{2, 4}));
    EXPECT_EQ(groups[1].Config, ironFirst) << "the first layer's settings rule the group";
    EXPECT_EQ(groups[1].AssignedLayer, 14);
    EXPECT_EQ(groups[1].AssignedLayerMask, 16384);
}

TEST(GlowCameraController, OnlyTheFirstFourResourcesGlow) {
    std::vector<Game::Planet::View::LayerData> layers;
    // The id e is the fifth distinct one and gets no group. The second a comes after it, at index
    // 5, so it also proves that the scan goes on once the groups are full.
    for (const char* r : {"a", "b", "c", "d", "e", "a"})
        layers.push_back(BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config(r, true)));
    const auto groups = GlowCameraController::GroupGlowLayers(layers);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[3].ResourceId, "d");
    // Groups take consecutive layers from 13, so the fourth sits on 16 and its mask is 1 << 16 =
    // 65536.
    EXPECT_EQ(groups[3].AssignedLayerMask, 65536);
    EXPECT_EQ(groups[0].Indices, (std::vector<int>{0, 5})) << "a known resource still joins its group";
}

TEST(GlowEffect, PulseFollowsTheRiseHoldFallAndOffCycle) {
    // The four durations are rise 1, hold 2, fall 1 and off 1. The phase is the time modulo their
    // sum.
    Game::Camera::Data::GlowLayerData d{0, true, 1.f, 2.f, 1.f, 1.f};  // a 5 s cycle
    struct Case {
        double time;
        float amount;
    };
    // The samples hit the edges as well as the slopes. 3.25 is a quarter into the fall, giving
    // 0.75; 13.0 has phase 3.0, the very end of the hold, giving 1; 10.75 has phase 0.75 and is
    // still rising.
    const Case cases[] = {{0.0, 0.f}, {0.5, 0.5f}, {1.0, 1.f},  {2.9, 1.f},  {3.25, 0.75f},
                          {4.0, 0.f}, {4.5, 0.f},  {5.5, 0.5f}, {13.0, 1.f}, {10.75, 0.75f}};
    for (const Case& c : cases)
        EXPECT_NEAR(GlowEffect::CalculateGlowAmount(d, c.time), c.amount, 1e-4f) << "t = " << c.time;

    Game::Camera::Data::GlowLayerData still = d;
    still.AnimateGlow = false;
    // At 4.5 the animated layer is in its off part and gives 0, so a result of 1 shows that the
    // time is ignored.
    EXPECT_EQ(GlowEffect::CalculateGlowAmount(still, 4.5), 1.f);
    Game::Camera::Data::GlowLayerData zero{0, true, 0.f, 0.f, 0.f, 0.f};
    EXPECT_EQ(GlowEffect::CalculateGlowAmount(zero, 3.0), 0.f) << "a zero cycle stays dark";
}

// One game camera in a frame loop, registered the way the controller looks it up. The loop is
// declared first, so it exists before the view is instantiated and is destroyed after the
// provider. The view pointer does not own its object.
struct GlowRun {
    Tests::FrameLoop loop;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    Game::Camera::View::GameCameraView* view = nullptr;

    // Passing false leaves the view unstarted, so a test can build the glow ahead of the first
    // frame.
    explicit GlowRun(bool started = true) {
        Game::Camera::View::CameraTemplates::Register();
        auto prefab = engine::Resources::Load<engine::Prefab>(Game::Camera::View::CameraTemplates::GameCameraPath);
        view = engine::Object::Instantiate(*prefab)->GetComponent<Game::Camera::View::GameCameraView>();
        view->Camera()->SetOrthographicSize(7.f);
        cameras->RegisterCamera(Game::Camera::CamerasType::GameCamera, view);
        if (started) loop.Step();  // the view starts and switches its glow off
    }
};

TEST(GlowCameraController, BuildsAMaskCameraPerGroupAndTurnsTheGlowOn) {
    GlowRun run;
    ASSERT_FALSE(run.view->GetGlowEffect()->Enabled());
    GlowCameraController controller(run.cameras);
    std::vector<Game::Planet::View::LayerData> layers{
        BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("stone", false), 2, 0.f),
        BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("lava", true), 2, -1.f),
    };
    controller.SetLayers(layers);
    controller.BuildGlowSystem();

    engine::Camera* mask = controller.GlowCamera(0);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetGameObject()->Name(), "GlowCamera1");
    EXPECT_EQ(mask->CullingMask(), 8192);
    // One below the game camera, so that the mask is drawn before the glow reads its texture.
    EXPECT_EQ(mask->Depth(), run.view->Camera()->Depth() - 1.f);
    EXPECT_FLOAT_EQ(mask->Aspect(), run.view->Camera()->Aspect()) << "the square texture keeps the screen's shape";
    ASSERT_NE(mask->TargetTexture(), nullptr);
    EXPECT_EQ(mask->TargetTexture()->Width(), 1024);
    ASSERT_NE(mask->ReplacementShader(), nullptr);
    EXPECT_EQ(mask->ReplacementShader()->Name(), "Hidden/GlowMask");
    // One glowing resource makes one group, so slot 1 has no camera and yields null.
    EXPECT_EQ(controller.GlowCamera(1), nullptr);

    // The whole block view moves, sprite included; other layers stay where they were.
    auto* glowing = layers[1].Parts[0]->DamageView();
    EXPECT_EQ(glowing->ViewGo()->Layer(), 13);
    EXPECT_EQ(glowing->MainSprite()->GetGameObject()->Layer(), 13);
    EXPECT_NE(layers[0].Parts[0]->DamageView()->MainSprite()->GetGameObject()->Layer(), 13);

    GlowEffect* glow = run.view->GetGlowEffect();
    EXPECT_TRUE(glow->Enabled());
    ASSERT_EQ(glow->GlowLayers().size(), 1u);
    // Shader properties count groups from 0 while object names count from 1: group 0 owns
    // _GlowTex0, GlowCamera1 and GlowTexture1.
    EXPECT_EQ(glow->glowMaterial->GetFloat("_GlowIntensity0"), 2.f);
    EXPECT_EQ(glow->glowMaterial->GetTexture("_GlowTex0"), controller.GlowTexture(0));

    run.loop.Step();
    const auto& calls = run.loop.Loop().Renderer().DrawCalls();
    auto drawn = [&](const std::string& camera, const std::string& shader) {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const auto& c) { return c.camera == camera && c.shader == shader; });
    };
    EXPECT_TRUE(drawn("GlowCamera1", "Hidden/GlowMask")) << "the mask camera draws the glowing blocks plainly";
    EXPECT_TRUE(drawn("Camera", "Custom/GlowEffect")) << "the game camera's image goes through the glow";
    // A mask draw that reached another target would put the flat mask into the picture. The drawn
    // check above ensures that this loop meets at least one such call.
    for (const auto& c : calls) {
        if (c.camera == "GlowCamera1") {
            EXPECT_EQ(c.target, "GlowTexture1");
        }
    }
}

TEST(GlowCameraController, AGlowBuiltBeforeTheCameraStartsStaysOn) {
    GlowRun run(false);
    GlowCameraController controller(run.cameras);
    controller.SetLayers({BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("lava", true), 1)});
    controller.BuildGlowSystem();
    // The view starts in the first frame; the second shows that the glow also survives after that.
    run.loop.Step(2);
    EXPECT_TRUE(run.view->GetGlowEffect()->Enabled()) << "a second run's planet can be ready before the camera starts";

    GlowRun plain(false);
    plain.loop.Step();
    EXPECT_FALSE(plain.view->GetGlowEffect()->Enabled()) << "without a build the camera switches it off";
}

TEST(GlowCameraController, WithoutGlowingLayersTheGlowStaysOffAndWithoutCameraItThrows) {
    GlowRun run;
    GlowCameraController controller(run.cameras);
    controller.SetLayers({BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("stone", false), 1)});
    controller.BuildGlowSystem();
    EXPECT_FALSE(run.view->GetGlowEffect()->Enabled());
    EXPECT_EQ(controller.GlowCamera(0), nullptr);

    // This provider has no camera registered, and the build reports that by throwing instead of
    // returning quietly.
    GlowCameraController lost(std::make_shared<Game::Camera::Providers::CamerasProvider>());
    EXPECT_THROW(lost.BuildGlowSystem(), std::runtime_error);
}

}  // namespace
