/*
 * Follows the resource icon from the spot where the game camera shows the core to its target on
 * the HUD. The fixture builds two orthographic cameras, a canvas drawn by the UI camera, and the
 * effect with its parts wired by hand; the tests then start a flight and step frames. Expected
 * points are converted into the container's local space, where they are compared with the icon's
 * anchored position. Other tests cover a missing game camera, a missing target and the conversion
 * of the configured delay to milliseconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Camera/CamerasType.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Infrastructure/Cameras/BaseCamera.h"
#include "Game/ScreenEffects/Configs/MoveCoreResourceEffectCfg.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"
#include "UI/Components/UiCameraView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::ScreenEffects::View::MoveCoreResourceEffect;

// The smallest concrete BaseCamera. Its initialisation does nothing, so the fixture sets the
// camera field itself.
class TestGameCamera final : public Infrastructure::Cameras::BaseCamera {
protected:
    void InitializeInternal() override {}
};

// The run's two cameras far apart, as in a run: the game camera follows the ship
// deep in the planet, the UI camera stays at the origin and draws the HUD canvas.
struct FlightWorld {
    // Declared first, so the loop exists before the constructor body creates objects and is
    // destroyed after the other members.
    Tests::FrameLoop loop;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    engine::Camera* gameCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* container = nullptr;
    engine::ui::RectTransform* target = nullptr;
    engine::ui::Image* icon = nullptr;
    MoveCoreResourceEffect* effect = nullptr;

    FlightWorld() {
        engine::Screen::SetSize(1080, 1920);
        auto* game = engine::GameObject::Create("GameCamera");
        gameCamera = game->AddComponent<engine::Camera>();
        gameCamera->SetOrthographic(true);
        // Half the visible height: 16 units over 1920 pixels make 120 pixels per world unit.
        gameCamera->SetOrthographicSize(8.f);
        game->GetTransform()->SetPosition({3.f, -40.f, -10.f});
        auto* gameView = game->AddComponent<TestGameCamera>();
        gameView->camera = gameCamera;
        cameras->RegisterCamera(Game::Camera::CamerasType::GameCamera, gameView);

        auto* ui = engine::GameObject::Create("UiCamera");
        uiCamera = ui->AddComponent<engine::Camera>();
        uiCamera->SetOrthographic(true);
        // Half of the 1920 pixel height, so one unit in the UI camera's view is one screen pixel.
        // The distances in the tests can be read as pixels.
        uiCamera->SetOrthographicSize(960.f);
        uiCamera->SetFarClipPlane(200.f);
        ui->GetTransform()->SetPosition({0.f, 0.f, -53.f});
        auto* uiView = ui->AddComponent<UI::Components::UiCameraView>();
        uiView->camera = uiCamera;
        cameras->RegisterCamera(Game::Camera::CamerasType::UiCamera, uiView);

        auto* hud = engine::GameObject::Create("Hud");
        canvas = hud->AddComponent<engine::ui::Canvas>();
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCamera);
        auto* moveObject = engine::GameObject::Create("MoveCoreResourceEffect");
        moveObject->GetTransform()->SetParent(hud->GetTransform(), false);
        container = engine::ui::RectTransform::Of(moveObject);
        // Stretched over the whole canvas, so the container's local space spans the full screen.
        container->SetAnchorMin({0.f, 0.f});
        container->SetAnchorMax({1.f, 1.f});
        container->SetSizeDelta({0.f, 0.f});
        auto* targetObject = engine::GameObject::Create("Target");
        targetObject->GetTransform()->SetParent(hud->GetTransform(), false);
        target = engine::ui::RectTransform::Of(targetObject);
        // Anchored to the top left corner: the target sits 120 to the right of it and 150 below,
        // far from where the flight starts.
        target->SetAnchorMin({0.f, 1.f});
        target->SetAnchorMax({0.f, 1.f});
        target->SetAnchoredPosition({120.f, -150.f});
        auto* iconObject = engine::GameObject::Create("ResourceIcon");
        iconObject->GetTransform()->SetParent(moveObject->GetTransform(), false);
        icon = iconObject->AddComponent<engine::ui::Image>();
        effect = moveObject->AddComponent<MoveCoreResourceEffect>();
        // The effect's references are filled in by hand after the component is added and before
        // the first frame is stepped.
        effect->resourceIcon = icon;
        effect->hudTarget = targetObject->GetTransform();
        effect->containerTransform = container;
        effect->SetCamerasProvider(cameras);
        loop.Step();  // lays the canvas out
    }
    engine::ui::RectTransform* IconRect() const { return engine::ui::RectTransform::Of(icon->GetGameObject()); }
    // Converts a world point into the container's local space and drops the depth. Start and goal
    // both go through here, so they are compared in the same space as the icon.
    engine::Vector2 InContainer(engine::Vector3 world) const {
        const engine::Vector3 local = container->GetTransform()->InverseTransformPoint(world);
        return {local.x, local.y};
    }
};

TEST(MoveCoreResourceEffect, TheIconStartsWhereTheGameCameraDrawsTheCore) {
    FlightWorld w;
    // The core is 2 right of and 3 above the game camera, so at 120 pixels per unit it appears 240
    // right of and 360 above the screen's centre.
    const engine::Vector3 core{5.f, -37.f, 0.f};
    auto flight = w.effect->PlayCoreResourceEffect(core);

    const engine::Vector3 screen = w.gameCamera->WorldToScreenPoint(core);
    const engine::Vector2 expected = w.InContainer(w.canvas->ScreenToWorldPoint({screen.x, screen.y}));
    // Read before a frame is stepped: the call itself has to place the icon, enlarge it to 1.5 and
    // make it transparent.
    const engine::Vector2 start = w.IconRect()->AnchoredPosition();
    EXPECT_NEAR(start.x, expected.x, 0.5f);
    EXPECT_NEAR(start.y, expected.y, 0.5f);
    // Through the UI camera alone the core would sit almost in the screen's middle.
    const engine::Vector2 uiOnly = MoveCoreResourceEffect::ConvertWorldToUI(core, *w.container, w.uiCamera);
    // The UI camera alone would put the core at (5, -37) from the centre and not at (240, 360), a
    // gap of about 461. The limit of 100 tells the two conversions apart with room to spare.
    EXPECT_GT((start - uiOnly).Magnitude(), 100.f);

    EXPECT_FLOAT_EQ(w.IconRect()->GetTransform()->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(w.icon->GetColor().a, 0.f);
    // At 60 frames per second the fade of 0.3 s takes 18 frames, and one more makes sure it has
    // ended. The flight has not begun yet, so the position must be unchanged.
    w.loop.Step(19);
    EXPECT_NEAR(w.icon->GetColor().a, 1.f, 1e-3f) << "faded in over 0.3 s";
    EXPECT_NEAR(w.IconRect()->AnchoredPosition().x, start.x, 1e-3f) << "still over the core";

    // The 19 frames already stepped count too. 0.7 s and 1 s make 1.7 s, or 102 frames at 60 per
    // second, with 3 frames of tolerance for the steps between the stages. The fade runs within
    // the wait and adds nothing to the total.
    const int frames = 19 + w.loop.StepUntil([&] { return flight.IsCompleted(); });
    EXPECT_NEAR(frames, 102, 3) << "0.7 s wait, 1 s flight";
    const engine::Vector2 arrived = w.IconRect()->AnchoredPosition();
    const engine::Vector2 goal = w.InContainer(w.target->GetTransform()->Position());
    EXPECT_NEAR(arrived.x, goal.x, 0.5f);
    EXPECT_NEAR(arrived.y, goal.y, 0.5f);
    // On arrival the icon has shrunk from 1.5 to 0.2 and is transparent again.
    EXPECT_NEAR(w.IconRect()->GetTransform()->LocalScale().x, 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(w.icon->GetColor().a, 0.f);
}

TEST(MoveCoreResourceEffect, WithoutAGameCameraBothPointsGoThroughTheUiCamera) {
    FlightWorld w;
    // The new provider knows only the UI camera. The game camera object still exists in the scene,
    // but it is not registered, and that alone has to trigger the fallback.
    w.cameras = std::make_shared<Game::Camera::Providers::CamerasProvider>();
    w.cameras->RegisterCamera(Game::Camera::CamerasType::UiCamera,
                              w.uiCamera->GetGameObject()->GetComponent<UI::Components::UiCameraView>());
    w.effect->SetCamerasProvider(w.cameras);
    const engine::Vector3 core{5.f, -37.f, 0.f};
    auto flight = w.effect->PlayCoreResourceEffect(core);
    // The same conversion the first test shows to be wrong when a game camera is registered is the
    // expected result without one.
    const engine::Vector2 expected = MoveCoreResourceEffect::ConvertWorldToUI(core, *w.container, w.uiCamera);
    EXPECT_NEAR(w.IconRect()->AnchoredPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(w.IconRect()->AnchoredPosition().y, expected.y, 0.5f);
}

TEST(MoveCoreResourceEffect, AMissingPartFailsTheFlight) {
    FlightWorld w;
    w.effect->hudTarget = nullptr;
    auto flight = w.effect->PlayCoreResourceEffect({});
    // The missing target is reported through the returned flight, without an exception leaving the
    // call and before a frame is stepped.
    EXPECT_TRUE(flight.IsFaulted());
}

TEST(MoveCoreResourceEffectCfg, TheWaitBeforeTheFlightIsCutToWholeMilliseconds) {
    struct Case {
        float seconds;
        int ms;
    };
    // Fractions are cut, not rounded: 0.0015 s is 1.5 ms and gives 1, and 0.0009 s gives no wait
    // at all. The float nearest 0.7 lies slightly below it, yet the result has to be 700, so doing
    // the product in double before the cut would give 699.
    for (const Case& c : {Case{0.7f, 700}, Case{0.0015f, 1}, Case{0.0009f, 0}, Case{1.2345f, 1234}}) {
        Game::ScreenEffects::Configs::MoveCoreResourceEffectCfg cfg;
        cfg.delayBeforeMove = c.seconds;
        EXPECT_EQ(cfg.DelayBeforeMoveMs(), c.ms) << c.seconds;
    }
}

}  // namespace
