/*
 * Covers camera offset, following with a dead zone, and shakes, on cameras made from the
 * registered templates, and the same following rules on the simpler CameraController. The follow
 * tests set the frame time by hand and call UpdateCamera, while the shake tests use a frame loop
 * because a shake advances over frames. A shake request travels as an entity: the test adds it,
 * the system's Run consumes it, and the view stored on the camera entity shakes.
 */
#include "Ecs/MainAspect.h"
#include "Ecs/Utils/LayerConstants.h"
#include "Ecs/Utils/Layers.h"
#include "Game/Camera/Configs/CameraConfigReader.h"
#include "Game/Camera/Ecs/Components/BaseShakeCameraRequest.h"
#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Camera/Ecs/Systems/CameraBaseShakeSystem.h"
#include "Game/Camera/View/CameraController.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Camera/View/GameCameraView.h"
#include "platform/ecs/World.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game::Camera::View::GameCameraView;

// Registers the templates before loading, and instantiates the prefab so the view has its authored
// offset and target transforms. Callers create their loop first.
GameCameraView* NewCamera() {
    Game::Camera::View::CameraTemplates::Register();
    auto prefab = engine::Resources::Load<engine::Prefab>(Game::Camera::View::CameraTemplates::GameCameraPath);
    return engine::Object::Instantiate(*prefab)->GetComponent<GameCameraView>();
}

// Compares each axis within 1e-4, which absorbs float rounding.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(GameCameraView, ShakeStepsRoundHalfToEven) {
    struct Case {
        float frequency, duration;
        int steps;
    };
    // Steps are frequency divided by duration: 1 / 0.2 = 5. The halves go to the even neighbour,
    // so 2.5 gives 2 where rounding up would give 3, and 3.5 gives 4. A duration of 0 yields no
    // steps, and 0.25 rounds down to none.
    const Case cases[] = {{1.f, 0.2f, 5}, {0.5f, 0.2f, 2}, {0.7f, 0.2f, 4}, {1.f, 0.f, 0}, {0.05f, 0.2f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameCameraView::ShakeSteps(c.frequency, c.duration), c.steps) << c.frequency << " / " << c.duration;
}

TEST(GameCameraView, LooksAwayFromThePlanetAndStaysPutInsideTheDeadZone) {
    engine::TestLoop loop;
    GameCameraView* view = NewCamera();
    view->coefficient = 1.f;
    // With ship and planet at the same point there is no direction to look in, and the fixed
    // offset alone remains.
    ExpectNear(view->CalculateOffset({1.f, 2.f, 0.f}, {1.f, 2.f, 0.f}), view->fixedOffset);
    // The offset is ship minus planet, times the coefficient, plus the fixed offset. Here (3, 4) *
    // 1 gives (3, 4, -10); below, (0, 4) * 0.5 gives (0, 2, -10).
    ExpectNear(view->CalculateOffset({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}), engine::Vector3{3.f, 4.f, -10.f});
    view->coefficient = 0.5f;
    ExpectNear(view->CalculateOffset({1.f, 0.f, 0.f}, {1.f, 4.f, 0.f}), engine::Vector3{0.f, 2.f, -10.f});

    // Goal within 2 of the follow point: it does not drift, but the camera snaps to the target.
    view->coefficient = 1.f;
    engine::Transform* follow = view->moveTarget.Get();
    follow->SetPosition({0.f, 0.f, -10.f});
    // Sets the frame time that both UpdateCamera calls below work with.
    engine::Time::BeginFrame(1.f / 60.f);
    view->UpdateCamera({0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.f});
    ExpectNear(follow->Position(), {0.f, 0.f, -10.f});
    // The goal is ship plus offset, 0.5 + 0.5 = 1 on each axis. That is about 1.41 from the follow
    // point, inside the limit of 2.
    ExpectNear(view->TargetPosition(), {1.f, 1.f, -10.f});
    ExpectNear(view->Camera()->GetTransform()->Position(), view->cameraTarget->Position());

    // Outside it the point moves by dt * lerpSpeed of the way.
    view->UpdateCamera({0.f, 0.f, 0.f}, {6.f, 0.f, 0.f});
    // The ship at 6 plus an offset of 6 puts the goal at 12; 5 / 60 of the way there is 1.
    ExpectNear(follow->Position(), {12.f * 5.f / 60.f, 0.f, -10.f});
    ExpectNear(view->Camera()->GetTransform()->Position(), follow->Position());
}

// Where the ship flies in a run: out of the mothership, down to the planet, round it and
// into it. The authored camera keeps it on the portrait screen wherever it has settled.
TEST(GameCameraView, TheAuthoredCameraKeepsTheShipOnScreenAroundThePlanet) {
    engine::TestLoop loop;
    GameCameraView* view = NewCamera();
    const auto config = Game::Camera::Configs::CameraConfigReader::Load();
    view->Camera()->SetOrthographicSize(config.orthoSize);
    const engine::Vector3 planet{0.f, 0.f, 0.f};
    const engine::Vector3 ships[] = {{0.f, 15.5f, 0.f}, {0.f, 11.5f, 0.f},  {0.f, 6.f, 0.f},  {6.f, 0.f, 0.f},
                                     {-6.f, 0.f, 0.f},  {4.3f, -4.3f, 0.f}, {0.f, -6.f, 0.f}, {0.5f, 1.f, 0.f}};
    for (const engine::Vector3 ship : ships) {
        SCOPED_TRACE(::testing::Message() << "ship at " << ship.x << ", " << ship.y);
        view->GetTransform()->SetPosition(config.offset + engine::Vector3{0.f, ship.y, 0.f});
        // Puts the follow point back to its starting offset, so each ship position is judged by
        // itself and not from where the previous one left the camera.
        view->moveTarget->SetLocalPosition(view->fixedOffset);
        // 180 frames are 3 seconds. Outside the dead zone a frame closes 5 / 60, or one twelfth,
        // of the remaining distance, so the view has settled by the end.
        for (int frame = 0; frame < 180; ++frame) {
            engine::Time::BeginFrame(1.f / 60.f);
            view->UpdateCamera(planet, ship);
        }
        const engine::Vector3 onScreen = view->Camera()->WorldToViewportPoint(ship);
        // Viewport coordinates run from 0 to 1 across the screen, so this asks for a margin of 5
        // percent at each edge.
        EXPECT_GT(onScreen.x, 0.05f);
        EXPECT_LT(onScreen.x, 0.95f);
        EXPECT_GT(onScreen.y, 0.05f);
        EXPECT_LT(onScreen.y, 0.95f);
    }
}

TEST(CameraTemplates, OnlyTheGameCameraDrawsTheWorld) {
    engine::TestLoop loop;
    GameCameraView* game = NewCamera();
    auto* ui = engine::Object::Instantiate(
        *engine::Resources::Load<engine::Prefab>(Game::Camera::View::CameraTemplates::UiCameraPath));
    const int worldLayers = (1 << 0) | (1 << Ecs::Utils::Layers::Planet);
    // The game camera may draw further layers, so only the two world bits are tested; the UI
    // camera's mask must equal its single layer exactly.
    EXPECT_EQ(game->Camera()->CullingMask() & worldLayers, worldLayers);
    EXPECT_EQ(ui->GetComponent<engine::Camera>()->CullingMask(), 1 << Ecs::Utils::LayerConstants::UI_LAYER_INDEX);
}

TEST(GameCameraView, AShakeRunsItsStepsOnceAndRequestsDuringItAreConsumed) {
    Tests::FrameLoop loop;
    GameCameraView* view = NewCamera();
    auto aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    ecs::Entity camera = ecs::NullEntity;
    // The system reaches the view through this component, so it must be filled in before the first
    // Run.
    aspect->GameCamera.NewEntity(camera).View = view;
    Game::Camera::Ecs::Systems::CameraBaseShakeSystem shakes(*aspect);

    aspect->BaseShakeCameraRequest.NewEntity();
    shakes.Run();
    EXPECT_TRUE(view->IsShaking());
    EXPECT_TRUE(aspect->BaseShakeCameraRequestIt.Empty());

    loop.Step(3);  // 0.05 s of the 0.2 s shake
    aspect->BaseShakeCameraRequest.NewEntity();
    shakes.Run();
    // A request left in place would start another shake on a later Run, after the current one had
    // ended.
    EXPECT_TRUE(aspect->BaseShakeCameraRequestIt.Empty()) << "consumed though ignored";

    // 30 frames are half a second, well past the end of the 0.2 s shake.
    loop.Step(30);
    EXPECT_FALSE(view->IsShaking());
    ExpectNear(view->shakeTarget->LocalPosition(), {0.f, 0.f, 0.f});
}

// Frames from the first request until the shake is over, with a second request (a
// knockback) arriving `secondAt` frames in, or none for a negative value.
int ShakeFrames(Tests::FrameLoop& loop, int secondAt) {
    GameCameraView* view = NewCamera();
    // Each call has its own camera, world and system, so two measurements share nothing but the
    // loop and their frame counts can be compared.
    auto aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    ecs::Entity camera = ecs::NullEntity;
    aspect->GameCamera.NewEntity(camera).View = view;
    Game::Camera::Ecs::Systems::CameraBaseShakeSystem shakes(*aspect);
    aspect->BaseShakeCameraRequest.NewEntity();
    shakes.Run();
    int frames = 0;
    // The limit of 600 frames ends the loop even if the shake never does.
    while (view->IsShaking() && frames < 600) {
        loop.Step();
        ++frames;
        // Frames count from 1 here, so a negative secondAt never matches and no second request is
        // sent.
        if (frames == secondAt) {
            aspect->BaseShakeCameraRequest.NewEntity();
            shakes.Run();
        }
    }
    // Nothing else moves the offset afterwards: no second routine was started.
    for (int i = 0; i < 30; ++i) {
        loop.Step();
        // A negated count reports movement after the end: 12 frames would come back as -12, which
        // fails the caller's comparison.
        if (view->shakeTarget->LocalPosition().SqrMagnitude() > 0.f || view->IsShaking()) return -frames;
    }
    return frames;
}

TEST(GameCameraView, AKnockbackDuringAShakeNeitherRestartsNorLengthensIt) {
    Tests::FrameLoop loop;
    const int alone = ShakeFrames(loop, -1);
    // This also makes sure that the request at frame 4 below falls inside the shake.
    EXPECT_GT(alone, 5) << "5 steps of 0.04 s";
    EXPECT_EQ(ShakeFrames(loop, 4), alone);
}

TEST(GameCameraView, AShakeOfZeroStepsEndsAtOnceWithTheOffsetReset) {
    Tests::FrameLoop loop;
    GameCameraView* view = NewCamera();
    // A non-zero offset beforehand makes the reset visible.
    view->shakeTarget->SetLocalPosition({0.3f, 0.2f, 0.f});
    view->shakeFrequency = 0.04f;  // 0.04 / 0.2 = 0.2 steps: none
    view->PunchBaseShake();
    EXPECT_FALSE(view->IsShaking());
    ExpectNear(view->shakeTarget->LocalPosition(), {0.f, 0.f, 0.f});
    // The drill shake has its own parameters.
    view->PunchDrillShake();
    EXPECT_TRUE(view->IsShaking());
}

TEST(CameraController, TrailsTheShipWithoutAFixedOffsetMeasuringTheDeadZoneFromTheShip) {
    engine::TestLoop loop;
    auto* go = engine::GameObject::Create("follow");
    auto* controller = go->AddComponent<Game::Camera::View::CameraController>();
    // The z stays 0, unlike the game camera's -10, because no fixed offset is added.
    ExpectNear(controller->CalculateOffset({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}), {3.f, 4.f, 0.f});
    ExpectNear(controller->CalculateOffset({1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}), {0.f, 0.f, 0.f});

    auto* point = engine::GameObject::Create("point");
    controller->target = point->GetTransform();
    engine::Time::BeginFrame(1.f / 60.f);
    // The goal (ship + offset = 3, 0) is 3 away, but the ship is within the zone: no move.
    point->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    // Measured from the goal, the distance of 3 would have moved the point; the expected
    // standstill shows that the ship's 1.5 is what counts.
    controller->UpdateCamera({0.f, 0.f, 0.f}, {1.5f, 0.f, 0.f});
    ExpectNear(point->GetTransform()->Position(), {0.f, 0.f, 0.f});
    // The ship 3 away: the point moves dt * lerpSpeed of the way to the goal (6, 0).
    controller->UpdateCamera({0.f, 0.f, 0.f}, {3.f, 0.f, 0.f});
    ExpectNear(point->GetTransform()->Position(), {6.f * 5.f / 60.f, 0.f, 0.f});
}

}  // namespace
