/*
 * Puts an input scene on top of the ship's run world, so that a test can feed raw pointer events
 * and read back the movement component and the joystick's look. The constructor wires it in
 * dependency order: tween runner, configs, input entity, UI, joystick, then the device system that
 * works on all of these. From there a test queues a pointer event, calls Frame to have it read,
 * and calls Tweens to move the fades on by a chosen time. The tween runner is installed as the
 * current one for the life of the world, so two of these worlds must not overlap.
 */
#pragma once

#include <memory>

#include "Game/Input/Ecs/Components/JoystickViewReference.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Input/Ecs/Systems/DeviceInputSystem.h"
#include "Game/Input/Ecs/Systems/DisableInputSystem.h"
#include "Game/Input/Ecs/Systems/EnableInputSystem.h"
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"
#include "Game/Input/Providers/InputConfigsForEcs.h"
#include "Game/Input/View/JoystickView.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace InputTest {

/// A run world with its input entity, a joystick on a canvas of scale 2, an event
/// system and one button in the screen's centre (540, 960), 200 px square.
struct InputTestWorld : ShipTest::ShipTestWorld {
    // Screen pixels divided by this give units on the joystick's canvas: a finger at (200, 100)
    // places the joystick at (100, 50).
    static constexpr float kScale = 2.f;

    tween::TweenRunner tweens;
    std::shared_ptr<Game::Input::Configs::InputConfig> inputConfig =
        std::make_shared<Game::Input::Configs::InputConfig>();
    std::shared_ptr<Game::Input::Configs::CreateJoystickConfig> joystickConfig =
        std::make_shared<Game::Input::Configs::CreateJoystickConfig>(
            Game::Input::Configs::CreateJoystickConfig{"prefabs/test_joystick"});
    ecs::SystemGroup group{world, "Update Systems"};
    ecs::Entity input = ecs::NullEntity;
    // Non-owning, like the button below: the components belong to their game objects.
    Game::Input::View::JoystickView* joystick = nullptr;
    engine::ui::Image* button = nullptr;
    // Built in the constructor's body, not as a member initialiser, because the services and the
    // joystick entity have to exist first.
    std::unique_ptr<Game::Input::Ecs::Systems::DeviceInputSystem> device;

    explicit InputTestWorld(bool withConfigs = true) {
        // The current runner points at a member of this object, so the destructor has to clear it
        // again.
        tween::TweenRunner::SetCurrent(&tweens);
        engine::Screen::SetSize(1080, 1920);
        // Without configs the group has no such provider when the device system is built from it.
        if (withConfigs)
            group.AddServiceAsDynamicType<::Ecs::IEcsInjectable>(
                std::make_shared<Game::Input::Providers::InputConfigsForEcs>(inputConfig, joystickConfig));
        Game::Input::Ecs::Systems::SetupInputSystem{Aspect()}.Init();
        // Init has to come first: this dereferences the first entity with a Movement, and every
        // later Movement() call reads through it.
        input = *Aspect().MovementIt.First();

        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* hud = engine::GameObject::Create("Hud");
        hud->AddComponent<engine::ui::Canvas>();
        auto* buttonObject = engine::GameObject::Create("Button");
        buttonObject->GetTransform()->SetParent(hud->GetTransform(), false);
        // Covers x 440 to 640 and y 860 to 1060 on the screen; touches meant to steer have to land
        // outside it.
        engine::ui::RectTransform::Of(buttonObject)->SetSizeDelta({200.f, 200.f});
        button = buttonObject->AddComponent<engine::ui::Image>();

        joystick = MakeJoystick();
        Aspect().Joystick.NewEntity(joystickEntity).View = joystick;
        device = std::make_unique<Game::Input::Ecs::Systems::DeviceInputSystem>(Aspect(), group);
        // One frame passes without the device system running, so no input has been read when the
        // test body starts.
        loop.Step();
    }
    ~InputTestWorld() { tween::TweenRunner::SetCurrent(nullptr); }

    static Game::Input::View::JoystickView* MakeJoystick() {
        auto* root = engine::GameObject::Create("JoystickCanvas");
        auto* canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->SetScaleFactor(kScale);
        // Sorts the joystick below canvases of order 0 and up.
        canvas->SetSortingOrder(-1);
        auto* area = engine::GameObject::Create("Joystick");
        area->GetTransform()->SetParent(root->GetTransform(), false);
        auto* knob = engine::GameObject::Create("Knob");
        knob->GetTransform()->SetParent(area->GetTransform(), false);
        // Kept inactive while the view is added and wired, so that it is switched on with all
        // three references already set.
        area->SetActive(false);
        auto* view = area->AddComponent<Game::Input::View::JoystickView>();
        view->canvasGroup = area->AddComponent<engine::ui::CanvasGroup>();
        view->joystickTransform = engine::ui::RectTransform::Of(area);
        view->knobTransform = engine::ui::RectTransform::Of(knob);
        area->SetActive(true);
        return view;
    }

    /// Raw pointer events land in the next frame.
    void Frame() {
        // The step has to come before the system runs: it makes the queued pointer events current,
        // and in the other order the system would read the previous frame's input.
        loop.Step();
        device->Run();
    }
    void Tweens(float seconds) { tweens.Tick(seconds, seconds); }

    const Game::Input::Ecs::Components::Movement& Movement() { return Aspect().Movement.Get(input); }
    float JoystickAlpha() const { return joystick->canvasGroup->Alpha(); }
    engine::Vector2 KnobPosition() const { return joystick->knobTransform->AnchoredPosition(); }
    engine::Vector2 JoystickPosition() const { return joystick->joystickTransform->AnchoredPosition(); }

private:
    // Filled in by NewEntity in the constructor.
    ecs::Entity joystickEntity = ecs::NullEntity;
};

}  // namespace InputTest
