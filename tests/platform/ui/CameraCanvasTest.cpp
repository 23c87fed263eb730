/*
 * Checks where two kinds of canvas land on the screen: one held in front of a camera, and one
 * nested in another canvas with its own sorting. Both tests build their objects, call Step(), then
 * compare pixel rectangles with what RaycastAll finds at matching points. The first also takes the
 * camera away and expects the button to be hit at the same pixel.
 */
#include "UiFixture.h"

#include "platform/engine/Camera.h"

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

TEST_F(UiTest, CameraCanvasSitsInFrontOfItsCameraAndMapsScreenPoints) {
    auto* camGo = GameObject::Create("UI Camera");
    camGo->GetTransform()->SetPosition({100, 50, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Half the view is 960 units and the screen is 1920 px high, so one canvas unit is one pixel
    // here.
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
    // Camera z of -10 plus the plane distance of 10 puts the canvas at z 0.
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

TEST_F(UiTest, NestedCanvasWithItsOwnSortingStaysWhereItsParentPutsIt) {
    auto* top = MakeCanvas("Top");
    top->GetGameObject()->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0);
    // With only the width matched, 540 px against 1080 gives the factor 0.5 checked below.
    engine::Screen::SetSize(540, 960);
    auto* holder = MakeRect("Holder", top->GetGameObject(), {100, 0}, {200, 200});
    auto* nested = holder->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(50);
    MakeImage("Inner", holder, {0, 0}, {100, 100});
    auto* other = MakeCanvas("Other", 10);
    MakeImage("Cover", other->GetGameObject(), {0, 0}, {2000, 2000});
    Step();
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 0.5f);
    EXPECT_EQ(nested->EffectiveMode(), RenderMode::ScreenSpaceOverlay);
    const auto r = RectTransform::Of(holder)->ScreenRect();
    // The centre is 270 + 100 * 0.5 = 320 and half the scaled width is 50, so the left edge is at
    // 270.
    EXPECT_NEAR(r.x, 270 + 50 - 50, 1e-2f);
    EXPECT_NEAR(r.width, 100, 1e-2f);
    // Sorted on its own, above the other canvas: drawn last and hit first.
    const auto& passes = Loop().Renderer().Passes();
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.back(), "UI:Holder");
    EXPECT_EQ(EventSystem::RaycastAll({320, 480}).front().gameObject->Name(), "Inner");
}
