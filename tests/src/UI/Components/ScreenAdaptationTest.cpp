/*
 * Checks the components that adapt the UI and camera to the screen: the canvas scaler's match
 * value, the camera's vertical field of view, the panel anchors taken from the safe area, and the
 * bounds of a drawable region. The tables resize the screen first, then add the component and
 * compare what it wrote to its neighbours. The canvas match is expected as soon as the component
 * is added, the camera and the panel after one stepped frame. Screen size is global state, so the
 * fixture saves and restores it.
 */
#include "UI/Components/CanvasAspectSetter.h"
#include "UI/Components/DrawableBoundaries.h"
#include "UI/Components/SafeArea.h"
#include "UI/Components/VertMinusCameraFOV.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace UI::Components;

// Each test sets its own screen; the next one gets the default back.
struct ScreenAdaptation : ::testing::Test {
    engine::TestLoop loop;
    // Width and height are read while the fixture is constructed, before the test body resizes the
    // screen.
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    // Setting the size also resets the safe area, so this one call undoes both kinds of change.
    void TearDown() override { engine::Screen::SetSize(width, height); }
};

TEST_F(ScreenAdaptation, CanvasMatchAndCameraFieldOfViewByScreen) {
    struct Case {
        int width, height;
        float match;
        float fov;  // degrees, for the 60 degree 1080 x 1920 design
        bool logs;
    };
    // The design's horizontal view is kept: fov = 2 * atan(tan(30°) * 0.5625 / aspect). For 1536 x
    // 2048 the aspect is 0.75, which gives 2 * atan(0.433) = 46.83. For 1080 x 2340 it is about
    // 0.4615, which gives 2 * atan(0.7037) = 70.26.
    const Case cases[] = {
        {1080, 1920, 0.f, 60.f, false},   // the design itself: nothing changes
        {1536, 2048, 1.f, 46.83f, true},  // tablet, 0.75: wider than the design, match height
        {1080, 2340, 0.f, 70.26f, true},  // tall phone: the vertical view opens up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A fresh capture for each case, so a message from the previous size cannot satisfy this
        // one.
        Tests::LogCapture log;
        engine::Screen::SetSize(c.width, c.height);

        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
        // 0.5 is not the expected match of any case, so a setter that leaves the value alone fails
        // even for the design size.
        scaler->SetMatchWidthOrHeight(0.5f);
        canvasObject->AddComponent<CanvasAspectSetter>();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);

        auto* cameraObject = engine::GameObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.f);
        auto* off = engine::GameObject::Create("Off")->AddComponent<engine::Camera>();
        off->SetFieldOfView(60.f);
        // Disabled before the frame runs, so this camera must keep its 60 degrees while the
        // enabled one changes.
        off->SetEnabled(false);
        cameraObject->AddComponent<VertMinusCameraFOV>();
        loop.Step();
        EXPECT_NEAR(camera->FieldOfView(), c.fov, 0.01f);
        EXPECT_EQ(off->FieldOfView(), 60.f) << "only active cameras";
        const bool logged = std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            return line.find("Screen resolution change. Recomputing aspect ratio (") != std::string::npos;
        });
        EXPECT_EQ(logged, c.logs);
        // Immediate destruction keeps this case's canvas and cameras out of the frame stepped by
        // the next case.
        engine::Object::DestroyImmediate(canvasObject);
        engine::Object::DestroyImmediate(cameraObject);
        engine::Object::DestroyImmediate(off->GetGameObject());
    }
    // 9 / 16 is exactly 0.5625 in floating point, so this is a true tie and not a near miss.
    EXPECT_EQ(CanvasAspectSetter::MatchFor(9.f, 16.f, 0.5625f), 0.f) << "equal aspects match width";
}

TEST_F(ScreenAdaptation, SafeAreaAnchorsThePanel) {
    engine::Screen::SetSize(1000, 2000);
    // The area leaves 100 units free at the bottom and at the top of 2000, hence the anchors 100 /
    // 2000 = 0.05 and 1900 / 2000 = 0.95.
    engine::Screen::SetSafeArea({0.f, 100.f, 1000.f, 1800.f});
    struct Case {
        const char* name;
        bool xmin, xmax, ymin, ymax, editor;
        engine::Vector2 anchorMin, anchorMax;
    };
    // The simulated phone uses its own height of 2436 in place of the real screen's 2000: its
    // bottom anchor is 102 / 2436, about 0.042, and its top one 2304 / 2436, about 0.946.
    const float top = (102.f + 2202.f) / 2436.f;
    // An edge whose flag is off goes to the screen's own edge, 0 for a minimum and 1 for a
    // maximum, whatever the safe area says.
    const Case cases[] = {
        {"every edge follows", true, true, true, true, false, {0.f, 0.05f}, {1.f, 0.95f}},
        {"only the bottom edge", false, false, true, false, false, {0.f, 0.05f}, {1.f, 1.f}},
        {"no edge: the full screen", false, false, false, false, false, {0.f, 0.f}, {1.f, 1.f}},
        {"simulated notched phone", true, true, true, true, true, {0.f, 102.f / 2436.f}, {1.f, top}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::Create("Panel");
        auto* rect = engine::ui::RectTransform::Of(go);
        // Flags are set before the component wakes, as in a scene file.
        auto* safe = go->AddComponent<SafeArea>();
        safe->confirmXmin = c.xmin;
        safe->confirmXmax = c.xmax;
        safe->confirmYmin = c.ymin;
        safe->confirmYmax = c.ymax;
        safe->isRunInEditor = c.editor;
        safe->panel = rect;
        safe->lastSafeArea = {};
        loop.Step();  // the first-frame refresh
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-5f);
        engine::Object::DestroyImmediate(go);
    }
    // The size is the same as before, yet setting it must still replace the inset safe area with
    // the whole screen.
    engine::Screen::SetSize(1000, 2000);
    EXPECT_EQ(engine::Screen::SafeArea(), engine::Rect(0.f, 0.f, 1000.f, 2000.f)) << "a new size resets it";
}

TEST(DrawableBoundaries, SetBoundsOverloads) {
    engine::TestLoop loop;
    auto* boundaries = engine::GameObject::Create("Map")->AddComponent<DrawableBoundaries>();
    // One vector is a full size centred on the origin, so 40 x 20 gives extents of half that, 20 x
    // 10.
    boundaries->SetBounds(engine::Vector3(40.f, 20.f, 0.f));
    EXPECT_EQ(boundaries->GetBounds().center, engine::Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(boundaries->GetBounds().extents, engine::Vector3(20.f, 10.f, 0.f));
    // With two vectors the first is the centre and the second the full size, not the extents.
    boundaries->SetBounds(engine::Vector3(1.f, 2.f, 3.f), engine::Vector3(4.f, 6.f, 8.f));
    EXPECT_EQ(boundaries->GetBounds().center, engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(boundaries->GetBounds().Size(), engine::Vector3(4.f, 6.f, 8.f));
}

}  // namespace
