/*
 * Drives the joystick view directly through Show, Movement, Hide and the enable switch, and checks
 * alpha, knob and position after given tween times. Positions go in as screen pixels and are
 * expected in canvas units, half as large. Fades take at most 0.2 s, so ticking that long reaches
 * their end.
 */
#include <gtest/gtest.h>

#include "Game/Input/Ecs/Components/Movement.h"
#include "tests/src/Game/Input/InputTestWorld.h"

namespace {

using engine::Vector2;
using Game::Input::View::JoystickState;
using InputTest::InputTestWorld;

void ExpectVector(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(JoystickView, ShowingDuringAFadeOutWins) {
    InputTestWorld w;
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f) << "hidden until a finger lands";
    w.joystick->Show({100.f, 100.f});
    w.Tweens(0.2f);
    // Takes a steering value, not pixels: (1, 0) times the knob radius of 64 gives (64, 0).
    w.joystick->Movement({1.f, 0.f});
    ExpectVector(w.KnobPosition(), {64.f, 0.f}, "full value at the knob radius, in canvas units");

    w.joystick->Hide();
    w.Tweens(0.05f);
    // Comes 0.05 s into the fade-out. If that tween kept running beside the new one, the alpha
    // would not settle at 1.
    w.joystick->Show({200.f, 100.f});
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 1.f) << "the fade-out was stopped";
    ExpectVector(w.JoystickPosition(), {100.f, 50.f}, "moved to the new finger");
}

TEST(JoystickView, ADisabledViewIgnoresShowAndHidesAtOnceUntilEnabled) {
    InputTestWorld w;
    w.joystick->Show({100.f, 100.f});
    w.Tweens(0.2f);
    w.joystick->Movement({0.f, 1.f});

    // Disabling fades out as a normal hide; later hides while disabled are at once.
    w.joystick->DisableView();
    EXPECT_EQ(w.joystick->State(), JoystickState::Disabled);
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f);
    ExpectVector(w.KnobPosition(), {}, "knob home");
    // Forces the view visible again, so that the hide below has something to undo and its effect
    // shows without a tween tick.
    w.joystick->canvasGroup->SetAlpha(1.f);
    w.joystick->Movement({1.f, 0.f});
    w.joystick->Hide();
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f) << "no fade while disabled";
    ExpectVector(w.KnobPosition(), {}, "knob home at once");

    // A finger landing still steers; only the view stays away.
    engine::Input::PointerDown(0, {300.f, 300.f});
    w.Frame();
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 0.f);
    // Still the place of the first Show, (100, 100) / 2; the finger at (300, 300) would have given
    // (150, 150).
    ExpectVector(w.JoystickPosition(), {50.f, 50.f}, "not moved while disabled");
    EXPECT_TRUE(w.Movement().HasTouch);
    // The finger is lifted before enabling, so the view reappears through the direct Show call
    // alone.
    engine::Input::PointerUp(0, {300.f, 300.f});
    w.Frame();

    w.joystick->EnableView();
    EXPECT_EQ(w.joystick->State(), JoystickState::Enabled);
    w.joystick->Show({300.f, 300.f});
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 1.f);
    ExpectVector(w.JoystickPosition(), {150.f, 150.f}, "shown again");
}

}  // namespace
