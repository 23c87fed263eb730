/*
 * Checks how the mobile and editor input services turn raw pointer and wheel input into down,
 * drag, hold, up and pan events, on a screen where a button covers part of the map. A test creates
 * one service with Make, feeds Input, and calls Frame to let the engine and then the service see
 * it. Pointer events are collected as strings and pans as numbers, so whole sequences can be
 * compared.
 */
#include "Meta/MetaInput/Services/MetaInputServiceEditor.h"
#include "Meta/MetaInput/Services/MetaInputServiceMobile.h"
#include "tests/src/UI/UiWidgetTest.h"

#include "platform/engine/Input.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Vector2;
using Meta::MetaInput::Configs::MetaInputServiceConfig;

// A button at the screen's top centre (540, 1660), 200 px square; the rest is map.
constexpr Vector2 OnButton{540, 1660};
// Far below the button, which spans 440 to 640 across and 1560 to 1760 up.
constexpr Vector2 OnMap{540, 600};

class MetaInputServiceTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        Tests::UiWidgetTest::SetUp();
        // The offset is from the screen's centre: 960 + 700 gives the 1660 used in OnButton.
        MakeRect("Button", {0, 700}, {200, 200})->AddComponent<engine::ui::Image>();
        config = std::make_shared<MetaInputServiceConfig>();
    }

    template <class TService>
    void Make() {
        // Takes the config as it is set up by then, so tests change it before calling Make. The
        // subscriptions are stored in the fixture, as they must outlive this call.
        service = std::make_shared<TService>(config);
        service->Initialize();
        subscriptions.push_back(service->OnPointerDown().Subscribe([this](Vector2 p) { Note("down", p); }));
        subscriptions.push_back(service->OnDrag().Subscribe([this](Vector2 p) { Note("drag", p); }));
        subscriptions.push_back(service->OnHold().Subscribe([this](Vector2 p) { Note("hold", p); }));
        subscriptions.push_back(service->OnPointerUp().Subscribe([this](Vector2 p) { Note("up", p); }));
        subscriptions.push_back(service->OnPan().Subscribe([this](float v) { pans.push_back(v); }));
    }
    void Note(const char* what, Vector2 p) { events.push_back(std::string(what) + "@" + Point(p)); }
    static std::string Point(Vector2 p) {
        // The casts cut off fractions, so 540.9 would be noted as 540.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    /// One frame: the engine reads the fed pointer events, then the service ticks.
    void Frame() {
        // Must come before the tick, or the service would work on the previous frame's input.
        Step();
        service->Tick();
    }
    // Empties the list as it returns it, so a later check sees only newer events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::shared_ptr<MetaInputServiceConfig> config;
    std::shared_ptr<Meta::MetaInput::Services::BaseMetaInputService> service;
    std::vector<core::Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<float> pans;
};

using Events = std::vector<std::string>;

// Where the touch began decides: moving on to the map does not turn it into a map drag, and
// resting there raises no hold.
TEST_F(MetaInputServiceTest, ATouchThatBeginsOnTheUiRaisesOnlyItsPointerUp) {
    Make<Meta::MetaInput::Services::MetaInputServiceMobile>();
    Input::PointerDown(0, OnButton);
    Frame();
    Input::PointerMove(0, OnMap);
    Frame();
    Frame();  // stationary on the map
    Input::PointerUp(0, OnMap);
    Frame();
    EXPECT_EQ(Take(), (Events{"up@540,600"})) << "nothing until the end, which is always reported";
    EXPECT_FALSE(service->IsPointerDown());
}

// The two frames over the button add nothing, neither drag nor hold. Back on the map at 800 the
// drag resumes without a new down, and the still frame after it gives the hold.
TEST_F(MetaInputServiceTest, ATouchOnTheMapPausesItsDragOverTheUi) {
    Make<Meta::MetaInput::Services::MetaInputServiceMobile>();
    Input::PointerDown(0, OnMap);
    Frame();
    Input::PointerMove(0, {540, 700});
    Frame();
    Input::PointerMove(0, OnButton);
    Frame();
    Frame();  // held over the button
    Input::PointerMove(0, {540, 800});
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Events{"down@540,600", "drag@540,700", "drag@540,800", "hold@540,800"}));
    EXPECT_EQ(service->LastPointerPosition(), (Vector2{540, 800}));
}

// The distance goes 200, 220, 210, so the pans are 0, 20 and -10. The first is 0 because there is
// no earlier distance to compare with.
TEST_F(MetaInputServiceTest, TwoFingersPanByTheGrowthOfTheirDistance) {
    Make<Meta::MetaInput::Services::MetaInputServiceMobile>();
    Input::PointerDown(0, {400, 600});
    Input::PointerDown(1, {600, 600});
    Frame();
    Input::PointerMove(0, {390, 600});
    Input::PointerMove(1, {610, 600});
    Frame();
    Input::PointerMove(0, {395, 600});
    Input::PointerMove(1, {605, 600});
    Frame();
    ASSERT_EQ(pans.size(), 3u);
    EXPECT_FLOAT_EQ(pans[0], 0.f) << "the fingers just landed";
    EXPECT_FLOAT_EQ(pans[1], 20.f) << "apart by 20 in all";
    EXPECT_FLOAT_EQ(pans[2], -10.f) << "together";
    EXPECT_TRUE(Take().empty()) << "a pinch is no pointer";
}

// Each frame raises one event: a still frame holds, a move of a single pixel drags instead, and
// the release raises only the up.
TEST_F(MetaInputServiceTest, TheMouseHoldsWhileStillAndDragsFromOnePixel) {
    Make<Meta::MetaInput::Services::MetaInputServiceEditor>();
    Input::PointerDown(0, OnMap);
    Frame();
    Frame();
    Frame();
    Input::PointerMove(0, {541, 600});
    Frame();
    Input::PointerUp(0, {541, 600});
    Frame();
    EXPECT_EQ(Take(), (Events{"down@540,600", "hold@540,600", "hold@540,600", "drag@541,600", "up@541,600"}));
}

// The size of the scroll is compared and its sign kept: 0.5 is dropped, while -1 passes and is
// multiplied by 3 to give -3.
TEST_F(MetaInputServiceTest, TheMouseWheelPansAboveItsThresholdOnly) {
    config->scrollMultiplier = 3.f;
    Make<Meta::MetaInput::Services::MetaInputServiceEditor>();
    Input::Scroll({0, 0.5f});
    Frame();
    Input::Scroll({0, -1.f});
    Frame();
    EXPECT_EQ(pans, (std::vector<float>{-3.f})) << "0.5 is not above the default 0.5";
}

// The button is still pressed when input comes back on, so the next frame reports it as a fresh
// down.
TEST_F(MetaInputServiceTest, SwitchedOffTheServiceReadsNothing) {
    Make<Meta::MetaInput::Services::MetaInputServiceEditor>();
    service->SetInputEnabled(false);
    Input::PointerDown(0, OnMap);
    Input::Scroll({0, 2.f});
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(pans.empty());
    service->SetInputEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Events{"down@540,600"}));
}

}  // namespace
