#include "UiFixture.h"

#include "platform/engine/Camera.h"

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

TEST_F(UiTest, CameraCanvasSitsInFrontOfItsCameraAndMapsScreenPoints) {
    auto* camGo = GameObject::Create("UI Camera");
    camGo->GetTransform()->SetPosition({100, 50, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(960);
    auto* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    auto* img = MakeImage("Button", canvas->GetGameObject(), {-270, 480}, {200, 100});
    Step();

    EXPECT_EQ(canvas->EventCamera(), cam);
    const auto pos = canvas->GetTransform()->Position();
    EXPECT_NEAR(pos.x, 100, 1e-3f);
    EXPECT_NEAR(pos.z, 0, 1e-3f);
    // The image is a quarter of the screen left and up from the centre, in pixels too.
    const auto screen = RectTransform::Of(img->GetGameObject())->ScreenRect();
    EXPECT_NEAR(screen.x + screen.width / 2, 540 - 270, 0.5f);
    EXPECT_NEAR(screen.y + screen.height / 2, 960 + 480, 0.5f);
    EXPECT_NEAR(screen.width, 200, 0.5f);
    ASSERT_EQ(EventSystem::RaycastAll({270, 1440}).size(), 1u);
    EXPECT_TRUE(EventSystem::RaycastAll({540, 960}).empty());

    // Without its camera it falls back to an overlay.
    canvas->SetWorldCamera(nullptr);
    EXPECT_EQ(canvas->EffectiveMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(EventSystem::RaycastAll({270, 1440}).size(), 1u);
}
