/*
 * Drives the map's zoom, drag and tap handling and checks what reaches the camera and the click
 * actions. Most tests build a Lobby, run a frame so that a frame time is set, and then raise
 * pointer events straight on the input service; the pinch test moves fingers through engine::Input
 * and lets the frames produce the events. Map points are turned into screen points with the
 * current camera, so a point computed before a zoom or a move no longer matches the same spot
 * afterwards. The last test creates one handler without any map at all.
 */
#include "tests/src/Meta/GlobalMap/GlobalMapWorld.h"

#include "Meta/GlobalMap/Input/GlobalMapCameraPanHandler.h"
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"
#include "Meta/GlobalMap/View/GlobalMapAsteroidClickTarget.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "Meta/MetaInput/Services/MetaInputServiceEditor.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using GlobalMapTests::Entry;
using GlobalMapTests::GlobalMapWorld;
using Meta::MetaInput::Services::IMetaInputService;

class RecordingPlanetAction final : public Meta::GlobalMap::Input::IPlanetClickAction {
public:
    std::vector<std::string> planets;
    void OnPlanetClick(const std::string& planetId) override { planets.push_back(planetId); }
};

class RecordingAsteroidAction final : public Meta::GlobalMap::Input::IAsteroidClickAction {
public:
    int taps = 0;
    void OnAsteroidClick(Meta::GlobalMap::View::GlobalMapAsteroidClickTarget&) override { ++taps; }
};

// A portrait screen over a map reaching 30 units out (camera box ±32, drag plane ±60), with
// p_1 opened right above the centre.
struct Lobby {
    // By angle and distance, p_1 stands at (0, 10) and p_2 at (30, 0). p_2 is there to set the
    // map's reach: it is never opened, but its distance of 30 still decides the camera bounds the
    // tests below count on.
    GlobalMapWorld world{{Entry("p_1", 90, 10), Entry("p_2", 0, 30)}};
    std::shared_ptr<RecordingPlanetAction> planetAction = std::make_shared<RecordingPlanetAction>();
    std::shared_ptr<RecordingAsteroidAction> asteroidAction = std::make_shared<RecordingAsteroidAction>();
    std::vector<std::string> clicked;
    // Declared after the world and the list it writes to, so it is destroyed before both.
    core::Subscription onClicked;

    explicit Lobby(bool touchInput = false) {
        // Set before the map is built, because pixel distances in the tests depend on it: 1920 px
        // over a view 2 · 18 units high gives about 53 px a unit.
        engine::Screen::SetSize(1080, 1920);
        world.profile->OpenedPlanets() = {"p_1"};
        // The recording actions must be bound before Build starts the container, so that the click
        // handler is given these ones.
        world.scene.Bind<Meta::GlobalMap::Input::IPlanetClickAction>().FromInstance(
            std::shared_ptr<Meta::GlobalMap::Input::IPlanetClickAction>(planetAction));
        world.scene.Bind<Meta::GlobalMap::Input::IAsteroidClickAction>().FromInstance(
            std::shared_ptr<Meta::GlobalMap::Input::IAsteroidClickAction>(asteroidAction));
        world.Build(touchInput);
        // The handler can only be resolved once Build has installed the map. The callback keeps
        // `this`, so a Lobby must stay where it was constructed.
        onClicked = world.scene.Resolve<Meta::GlobalMap::Input::GlobalMapElementsClickInputHandler>()
                        ->OnPlanetClicked()
                        .Subscribe([this](std::string id) { clicked.push_back(id); });
    }
    IMetaInputService& Input() { return *world.scene.Resolve<IMetaInputService>(); }
    /// A frame of `dt`, so the handlers read that frame time.
    void Frame(float dt = 1.f / 60.f) { world.Frame(1, dt); }
    Vector2 At(Vector3 mapPoint) { return world.ScreenOf(mapPoint); }
};

TEST(GlobalMapCameraPanHandler, ZoomStartsAt18AndStaysWithinItsLimits) {
    Lobby lobby;
    auto* camera = lobby.world.Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 18.f);
    struct Case {
        float pan, expected;
    };
    // One 1/60 s frame: size = 18 - 2 · pan / 60.
    for (const Case& c : {Case{30, 17}, Case{-30, 19}, Case{240, 12}, Case{-240, 22}, Case{0, 18}}) {
        // Every case starts again from 18, otherwise the changes would add up from one case to the
        // next.
        camera->SetOrthographicSize(18.f);
        lobby.Frame();
        // A pan of 30 gives 18 - 1 = 17. A pan of 240 would give 10 and stops at 12, and -240
        // would give 26 and stops at 22, so the last two sizes are the zoom limits.
        lobby.Input().OnPan().Raise(c.pan);
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4f) << "pan " << c.pan;
    }
}

TEST(GlobalMapCameraMoveHandler, TheGrabbedPointFollowsTheFingerByFrameTimeWithinTheBounds) {
    struct Case {
        float dt, share;
    };
    // A target of (40, 3) from the centre: x stops at the bound 32, y follows.
    for (const Case& c : {Case{0.1f, 1.f}, Case{1.f / 60.f, 0.25f}, Case{0.f, 0.f}}) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        // A new lobby per case puts the camera back at the centre, from where the shares are
        // measured.
        Lobby lobby;
        lobby.Frame(c.dt);
        // The press fixes the grabbed point, and the drag then asks the camera to bring that point
        // under the finger. Pulling the map by (-40, -3) means moving the camera by (40, 3). At
        // 1/60 s it covers a quarter of the bounded way, to (8, 0.75); with a frame time of 0 it
        // does not move.
        lobby.Input().OnPointerDown().Raise(lobby.At({0, 0, 0}));
        lobby.Input().OnDrag().Raise(lobby.At({-40, -3, 0}));
        const Vector3 camera = lobby.world.CameraPosition();
        EXPECT_NEAR(camera.x, 32.f * c.share, 1e-3f);
        EXPECT_NEAR(camera.y, 3.f * c.share, 1e-3f);
        EXPECT_FLOAT_EQ(camera.z, -20.f) << "the camera keeps its distance to the map";
    }
}

TEST(GlobalMapCameraMoveHandler, ADragOffTheDragPlaneLeavesTheCamera) {
    Lobby lobby;
    lobby.Frame(0.1f);
    lobby.Input().OnPointerDown().Raise(lobby.At({0, 0, 0}));
    // 100 units out is beyond the drag plane's 60, so there is no map point under the finger to
    // follow. The camera must keep its exact place and not run to its bound.
    lobby.Input().OnDrag().Raise(lobby.At({-100, 0, 0}));
    EXPECT_EQ(lobby.world.CameraPosition(), (Vector3{0, 0, -20}));
}

TEST(GlobalMapElementsClickInputHandler, ATapReachesThePlanetOrTheAsteroidUnderIt) {
    Lobby lobby;
    auto* asteroid = engine::GameObject::Create("Asteroid");
    asteroid->SetLayer(11);
    asteroid->GetTransform()->SetPosition({5, 0, 0});
    asteroid->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.2f});
    asteroid->AddComponent<Meta::GlobalMap::View::GlobalMapAsteroidClickTarget>();
    lobby.Frame();
    // A tap as a finger makes it: it slips by (3, -2) px between press and release, about 0.07
    // units, which must not count as a drag.
    auto tap = [&](Vector3 at) {
        lobby.Input().OnPointerDown().Raise(lobby.At(at));
        lobby.Input().OnHold().Raise(lobby.At(at) + Vector2{3, -2});
        lobby.Input().OnPointerUp().Raise(lobby.At(at) + Vector2{3, -2});
    };

    // Half a unit off the planet's centre on both axes, so the hit area is tested and not just the
    // exact position.
    tap({0.5f, 10.5f, 0});
    EXPECT_EQ(lobby.planetAction->planets, (std::vector<std::string>{"p_1"}));
    EXPECT_EQ(lobby.clicked, (std::vector<std::string>{"p_1"}));

    tap({5, 0, 0});
    EXPECT_EQ(lobby.asteroidAction->taps, 1);
    EXPECT_EQ(lobby.clicked.size(), 1u) << "an asteroid is no planet";

    // Empty map between the objects. The counts stay at the totals of the earlier taps, as the
    // recorders are not cleared.
    tap({-5, -5, 0});
    tap({30, 0, 0});  // p_2 is neither opened nor locked: its view is off
    EXPECT_EQ(lobby.clicked.size(), 1u);
    EXPECT_EQ(lobby.asteroidAction->taps, 1);
}

TEST(GlobalMapElementsClickInputHandler, ADragThatStartsOnAPlanetOnlyMovesTheMap) {
    Lobby lobby;
    lobby.Frame();
    const Vector2 planet = lobby.At({0, 10, 0});
    lobby.Input().OnPointerDown().Raise(planet);
    // 60 px is a real drag. Coming back to 5 px from the start must not turn the gesture into a
    // tap again, so the distance at release alone cannot decide it.
    lobby.Input().OnDrag().Raise(planet + Vector2{60, 0});
    lobby.Input().OnDrag().Raise(planet + Vector2{5, 0});  // back near the start
    lobby.Input().OnPointerUp().Raise(planet + Vector2{5, 0});
    EXPECT_TRUE(lobby.clicked.empty());
    EXPECT_TRUE(lobby.planetAction->planets.empty()) << "no popup";

    lobby.Input().OnPointerDown().Raise(planet);
    lobby.Input().OnPan().Raise(12.f);  // a wheel turn while pressed
    lobby.Input().OnPointerUp().Raise(planet);
    EXPECT_TRUE(lobby.clicked.empty()) << "a zoom is no tap";

    // The previous release ended the press, so this one has no press of its own to complete.
    lobby.Input().OnPointerUp().Raise(planet);
    EXPECT_TRUE(lobby.clicked.empty()) << "a release without a press on the map (it began on the UI)";
}

TEST(GlobalMapCameraMoveHandler, APinchThatEndsWithOneFingerDownReanchorsTheDrag) {
    // Touch input is switched on here, as the fingers are set on engine::Input and read during the
    // frames. Each step needs its own frame to be seen as a separate change.
    Lobby lobby(true);
    lobby.Frame();
    const Vector2 start = lobby.At({0, 0, 0});
    engine::Input::PointerDown(0, start);
    lobby.Frame();
    engine::Input::PointerDown(1, start + Vector2{200, 0});
    lobby.Frame();
    // The pinch: both fingers travel, the second one farther, and the map zooms in.
    engine::Input::PointerMove(0, start + Vector2{0, -300});
    engine::Input::PointerMove(1, start + Vector2{400, -300});
    lobby.Frame();
    // Finger 1 lifts while finger 0 stays down, so the gesture goes on as a drag with one finger.
    // The camera position is noted after this frame, which leaves only the later moves in the
    // comparison.
    engine::Input::PointerUp(1, start + Vector2{400, -300});
    lobby.Frame();
    const float zoomed = lobby.world.Camera()->OrthographicSize();
    EXPECT_LT(zoomed, 18.f);
    const Vector3 before = lobby.world.CameraPosition();

    engine::Input::PointerMove(0, start + Vector2{0, -305});
    lobby.Frame();
    engine::Input::PointerMove(0, start + Vector2{0, -310});
    lobby.Frame();
    const Vector3 after = lobby.world.CameraPosition();
    // 5 px of drag at about 53 px a unit, followed by a quarter: far under 0.1 units. The
    // point grabbed before the pinch would have pulled the camera by several units.
    EXPECT_LT(std::fabs(after.y - before.y), 0.1f);
    EXPECT_LT(std::fabs(after.x - before.x), 0.1f);
    EXPECT_GT(after.y, before.y) << "dragging down moves the camera up";

    // Lifting the last finger is the moment a tap would be reported if the pinch had not ruled it
    // out.
    engine::Input::PointerUp(0, start + Vector2{0, -310});
    lobby.Frame();
    EXPECT_TRUE(lobby.clicked.empty()) << "a pinch never ends in a tap";
}

TEST(GlobalMapInputHandlers, WithoutAMapCameraAHandlerLogsAndStaysIdle) {
    Tests::FrameLoop loop;
    // Built by hand instead of through a Lobby, because the camera provider has to stay empty.
    auto input = std::make_shared<Meta::MetaInput::Services::MetaInputServiceEditor>(
        std::make_shared<Meta::MetaInput::Configs::MetaInputServiceConfig>());
    Meta::GlobalMap::Input::GlobalMapCameraPanHandler handler(
        std::make_shared<Game::Camera::Providers::CamerasProvider>(), input,
        std::make_shared<Meta::GlobalMap::Configs::GlobalMapInputHandlerConfig>());
    Tests::LogCapture log;
    // The log capture is already in place, as the missing camera may be reported from here on. The
    // pan raised next must then pass without reaching for a camera.
    handler.Initialize();
    input->OnPan().Raise(5.f);
    bool logged = false;
    for (const auto& text : log.Errors()) logged |= text.find("GlobalMapCamera not found") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
