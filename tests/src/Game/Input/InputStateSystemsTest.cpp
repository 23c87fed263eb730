/*
 * Checks the systems that switch input on and off, and the one that creates the joystick view. A
 * single request, whichever entity carries it, moves every entity with Movement to the other state
 * and is then consumed; disabling also puts the movement back to rest. Joystick creation depends
 * on both a configuration and a registered prefab, and leaves a log entry if either is absent.
 */
#include <gtest/gtest.h>

#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Input/Ecs/Systems/CreateJoystickSystem.h"
#include "platform/engine/Resources.h"
#include "tests/src/Game/Input/InputTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Game::Input::Ecs::Systems::CreateJoystickSystem;
using Game::Input::Ecs::Systems::DisableInputSystem;
using Game::Input::Ecs::Systems::EnableInputSystem;
using InputTest::InputTestWorld;

TEST(InputStates, RequestsSwitchEveryInputEntityAndAreConsumed) {
    InputTestWorld w;
    auto& a = w.Aspect();
    EXPECT_TRUE(a.MovementEnabledIt.Contains(w.input)) << "enabled from set-up";
    // Has Movement but neither state component, so the disable has to reach it without relying on
    // EnableInput being there.
    const ecs::Entity second = a.Movement.NewEntity();
    a.Movement.Get(w.input).Value = {0.5f, 0.f};
    a.Movement.Get(w.input).HasTouch = true;

    // The request is this entity's only component, so consuming it ends the entity as well.
    const ecs::Entity request = a.DisableInputRequest.NewEntity();
    DisableInputSystem{a}.Run();
    for (const ecs::Entity e : {w.input, second}) {
        EXPECT_TRUE(a.DisableInput.Has(e));
        EXPECT_FALSE(a.EnableInput.Has(e));
    }
    EXPECT_EQ(a.Movement.Get(w.input).Value, engine::Vector2::Zero());
    EXPECT_FALSE(a.Movement.Get(w.input).HasTouch);
    EXPECT_FALSE(w.world.IsAlive(request)) << "a lone request goes with its entity";

    // Here the request shares an entity with other components, so only the request may go and the
    // entity must live on.
    a.EnableInputRequest.Add(w.input);
    EnableInputSystem{a}.Run();
    for (const ecs::Entity e : {w.input, second}) {
        EXPECT_TRUE(a.EnableInput.Has(e));
        EXPECT_FALSE(a.DisableInput.Has(e));
    }
    EXPECT_FALSE(a.EnableInputRequest.Has(w.input));
    EXPECT_TRUE(w.world.IsAlive(w.input));
}

TEST(InputStates, DisablingLeavesTheJoystickAsItIs) {
    InputTestWorld w;
    engine::Input::PointerDown(0, {100.f, 100.f});
    w.Frame();
    w.Tweens(0.2f);
    w.Aspect().DisableInputRequest.NewEntity();
    DisableInputSystem{w.Aspect()}.Run();
    // No frame runs after the disable, so this checks that the system itself starts no fade.
    w.Tweens(0.2f);
    EXPECT_FLOAT_EQ(w.JoystickAlpha(), 1.f);
}

TEST(CreateJoystick, InstantiatesTheConfiguredViewOrLogsWhyNot) {
    struct Case {
        const char* name;
        bool withConfigs;
        bool registerTemplate;
        bool joystickCreated;
    };
    const Case cases[] = {
        {"template registered", true, true, true},
        {"no template at the path", true, false, false},
        {"no configuration", false, true, false},
    };
    for (const Case& c : cases) {
        InputTestWorld w{c.withConfigs};
        // Drops the prefabs registered so far, so that each case alone decides whether the
        // template can be found.
        engine::Resources::Reset();
        if (c.registerTemplate)
            engine::Resources::RegisterPrefab("prefabs/test_joystick", [](engine::GameObject& root) {
                root.AddComponent<engine::ui::Canvas>();
                auto* area = engine::GameObject::Create("Joystick");
                area->GetTransform()->SetParent(root.GetTransform(), false);
                // The view is on a child of the prefab's root, so the created joystick has to be
                // found below the root.
                area->AddComponent<Game::Input::View::JoystickView>();
            });
        // Counted beforehand because the test world may already hold a joystick; only the
        // difference is compared.
        const std::size_t before = w.Aspect().JoystickIt.Count();
        Tests::LogCapture log;
        CreateJoystickSystem{w.Aspect(), w.group}.Init();
        EXPECT_EQ(w.Aspect().JoystickIt.Count() - before, c.joystickCreated ? 1u : 0u) << c.name;
        // Success must log nothing, and each failing case must log something.
        EXPECT_EQ(log.Lines().empty(), c.joystickCreated) << c.name;
        // Keeps this case's prefab from leaking into later tests.
        engine::Resources::Reset();
    }
}

}  // namespace
