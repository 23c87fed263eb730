/*
 * Feeds scripted pointer events to the input systems and checks both the steering value written to
 * Movement and the joystick on screen. Each test sends events through engine::Input, runs a frame
 * so that the systems act on them, and advances the tweens where the joystick's fade matters. A
 * drag belongs to the finger that began it away from the UI, and its value is measured from the
 * point where that finger went down.
 */
#include <gtest/gtest.h>

#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "tests/src/Game/Input/InputTestWorld.h"

namespace {

using engine::Input;
using engine::Vector2;
using InputTest::InputTestWorld;

// kStart is clear of the UI, while kOnButton lies on a button, so a touch there belongs to the UI.
constexpr Vector2 kStart{100.f, 100.f};
constexpr Vector2 kOnButton{540.f, 960.f};

void ExpectVector(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(DeviceInput, DragTable) {
    struct Case {
        const char* name;
        Vector2 to;
        Vector2 value;
    };
    // Threshold 10 px, strength |v|^2 / 100.
    const Case cases[] = {
        {"5 px: a quarter", {105.f, 100.f}, {0.25f, 0.f}},
        {"10 px: full", {110.f, 100.f}, {1.f, 0.f}},
        {"beyond the threshold: still full", {160.f, 100.f}, {1.f, 0.f}},
        {"3 px down", {100.f, 97.f}, {0.f, -0.09f}},
        {"5 px diagonal", {103.f, 104.f}, {0.15f, 0.2f}},
        {"long diagonal", {130.f, 140.f}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        InputTestWorld w;
        Input::PointerDown(0, kStart);
        w.Frame();
        EXPECT_TRUE(w.Movement().HasTouch) << c.name;
        ExpectVector(w.Movement().TouchPosition, kStart, c.name);
        // Pointer positions are in screen pixels, so they are divided by the canvas scale before
        // they are compared with the joystick's place.
        ExpectVector(w.JoystickPosition(), kStart / InputTestWorld::kScale, "joystick placed in canvas units");

        Input::PointerMove(0, c.to);
        w.Frame();
        ExpectVector(w.Movement().Value, c.value, c.name);
        ExpectVector(w.Movement().TouchPosition, c.to, c.name);
        // The knob follows the capped value and not the finger: a 60 px drag moves it no further
        // than a 10 px one.
        ExpectVector(w.KnobPosition(), c.value / InputTestWorld::kScale * 128.f, c.name);
        EXPECT_TRUE(w.Movement().HasTouch) << c.name;
    }
}

TEST(DeviceInput, HoldingStillKeepsTheValueAndLiftingStopsAndHides) {
    InputTestWorld w;
    Input::PointerDown(0, kStart);
    w.Frame();
    // Long enough for the joystick's fade to finish; the same wait is used after the finger lifts.
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 1.f);
    Input::PointerMove(0, {105.f, 100.f});
    w.Frame();
    // No event was sent since the last frame, yet the finger is still down, so the value must not
    // fall back to zero.
    w.Frame();  // stationary
    ExpectVector(w.Movement().Value, {0.25f, 0.f}, "stationary keeps the value");

    Input::PointerUp(0, {105.f, 100.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {}, "lifted");
    ExpectVector(w.Movement().TouchPosition, {}, "lifted");
    EXPECT_FALSE(w.Movement().HasTouch);
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f);
    ExpectVector(w.KnobPosition(), {}, "knob back home");

    // The frame after the lift has no touch to report at all, which is a different case from the
    // frame of the lift itself.
    w.Frame();
    EXPECT_FALSE(w.Movement().HasTouch) << "no touch at all";
}

TEST(DeviceInput, ATouchThatBeginsOverTheUiNeverSteers) {
    InputTestWorld w;
    Input::PointerDown(0, kOnButton);
    w.Frame();
    EXPECT_FALSE(w.Movement().HasTouch);
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f);

    // Sliding off the button is still the button's touch.
    Input::PointerMove(0, {kOnButton.x + 400.f, kOnButton.y});
    w.Frame();
    ExpectVector(w.Movement().Value, {}, "slid off the button");
    EXPECT_FALSE(w.Movement().HasTouch);
}

TEST(DeviceInput, ADragOntoTheUiHidesTheJoystickAndKeepsTheLastValue) {
    InputTestWorld w;
    // Starts 200 px left of the button, so the 5 px drag that follows gives 0.25 while still clear
    // of it.
    const Vector2 start{kOnButton.x - 200.f, kOnButton.y};
    Input::PointerDown(0, start);
    w.Frame();
    Input::PointerMove(0, {start.x + 5.f, start.y});
    w.Frame();
    w.Tweens(0.2f);
    ASSERT_FLOAT_EQ(w.JoystickAlpha(), 1.f);

    // Measured from the start this is 200 px and would give full strength; the value staying at
    // 0.25 shows that it is held, not recomputed.
    Input::PointerMove(0, kOnButton);
    w.Frame();
    ExpectVector(w.Movement().Value, {0.25f, 0.f}, "over the button");
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f);

    // The drag was only suspended: the offset is still taken from the original start, so (0, -10)
    // gives full strength downwards.
    Input::PointerMove(0, {start.x, start.y - 10.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {0.f, -1.f}, "back off the button");
}

TEST(DeviceInput, OnlyTheFirstFingerSteers) {
    InputTestWorld w;
    Input::PointerDown(0, kStart);
    w.Frame();
    Input::PointerMove(0, {105.f, 100.f});
    w.Frame();

    // A second finger lands on the button and drags: neither stops nor steers the first.
    Input::PointerDown(1, kOnButton);
    w.Frame();
    Input::PointerMove(1, {kOnButton.x + 50.f, kOnButton.y});
    Input::PointerMove(0, {110.f, 100.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {1.f, 0.f}, "first finger");

    Input::PointerUp(0, {110.f, 100.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {}, "first finger lifted");

    // The second finger is now the only touch, but it never began a drag.
    Input::PointerMove(1, {100.f, 300.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {}, "second finger alone");
    EXPECT_FALSE(w.Movement().HasTouch);
}

TEST(DeviceInput, DisabledInputIsNeverWrittenAndStaysAtRest) {
    InputTestWorld w;
    Game::Input::Ecs::Systems::DisableInputSystem disable{w.Aspect()};
    Game::Input::Ecs::Systems::EnableInputSystem enable{w.Aspect()};
    Input::PointerDown(0, kStart);
    w.Frame();
    Input::PointerMove(0, {105.f, 100.f});
    w.Frame();

    // This request sits on the input entity itself, while the enabling one below gets an entity of
    // its own; both forms must work.
    w.Aspect().DisableInputRequest.Add(w.input);
    disable.Run();
    ExpectVector(w.Movement().Value, {}, "zeroed by the disable");
    EXPECT_FALSE(w.Movement().HasTouch);
    // The finger keeps moving while input is disabled, and the frame must leave Movement at rest.
    Input::PointerMove(0, {110.f, 100.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {}, "disabled");
    EXPECT_FALSE(w.Movement().HasTouch);

    w.Aspect().EnableInputRequest.NewEntity();
    enable.Run();
    // The finger was never lifted, so its drag goes on from the first start point: (0, 10) gives
    // full strength upwards.
    Input::PointerMove(0, {100.f, 110.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {0.f, 1.f}, "enabled again");
}

TEST(DeviceInput, WithoutItsConfigurationTheDefaultDragLengthApplies) {
    // The false builds the world without its configurations.
    InputTestWorld w{false};
    Input::PointerDown(0, kStart);
    w.Frame();
    Input::PointerMove(0, {105.f, 100.f});
    w.Frame();
    ExpectVector(w.Movement().Value, {0.25f, 0.f}, "a new InputConfig's 10 px");
}

}  // namespace
