/*
 * Replaces the plain test joystick with the one built from the registered template, then drags a
 * finger over it to check that the joystick does not count as UI and block steering.
 */
#include <gtest/gtest.h>

#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Input/Ecs/Systems/CreateJoystickSystem.h"
#include "Game/Input/View/JoystickViewTemplate.h"
#include "tests/src/Game/Input/InputTestWorld.h"

namespace {

using Game::Input::View::JoystickViewTemplate;
using InputTest::InputTestWorld;

TEST(JoystickViewTemplate, TheJoystickUnderTheFingerIsNotUi) {
    InputTestWorld w;
    w.joystickConfig->joystickView = JoystickViewTemplate::Path;
    // The path has to be registered before Init, which creates the view the config names.
    JoystickViewTemplate::Register();
    Game::Input::Ecs::Systems::CreateJoystickSystem{w.Aspect(), w.group}.Init();
    // The input system shows the last joystick entity's view: the template's one.

    engine::Input::PointerDown(0, {300.f, 300.f});
    w.Frame();
    // Lets the joystick fade in, so that the drag happens with it visible under the finger.
    w.Tweens(0.2f);
    engine::Input::PointerMove(0, {305.f, 300.f});
    w.Frame();
    EXPECT_NEAR(w.Movement().Value.x, 0.25f, 1e-5f);
    EXPECT_TRUE(w.Movement().HasTouch);
}

}  // namespace
