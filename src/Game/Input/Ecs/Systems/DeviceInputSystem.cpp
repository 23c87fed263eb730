/*
 * Turns touch 0 into Movement values and joystick calls on each run. Run dispatches on the touch
 * phase: Begin stores the finger and its start point, Drag measures from that point, and Cancel
 * drops the finger and puts the movement at rest. The stored finger ties the phases together,
 * since Drag ignores a touch with another id. The joystick pointer may be null throughout and
 * affects only the visual.
 */
#include "Game/Input/Ecs/Systems/DeviceInputSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Input/Ecs/Components/JoystickViewReference.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Input/Providers/InputConfigsForEcs.h"
#include "Game/Input/View/JoystickView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ui/EventSystem.h"

namespace Game::Input::Ecs::Systems {

namespace {

// Falls back to the 10 pixels of a new InputConfig, so Drag still has a positive length to divide
// by.
float ThresholdOf(ecs::SystemGroup& group) {
    if (const auto configs = group.GetService<Providers::InputConfigsForEcs>())
        return configs->InputConfig().inputThresholdMagnitudeMobile;
    GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No InputConfig for the run: the default drag length is used");
    return Configs::InputConfig{}.inputThresholdMagnitudeMobile;
}

}  // namespace

// The drag length is copied once here; Run doesn't go back to the configuration.
DeviceInputSystem::DeviceInputSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _threshold(ThresholdOf(group)) {}

void DeviceInputSystem::Run() {
    View::JoystickView* joystick = Joystick();
    // Also brings Movement to rest after a Canceled touch, whose case below only drops the finger.
    if (engine::Input::TouchCount() == 0) {
        for (const ecs::Entity input : _aspect.MovementEnabledIt) {
            auto& movement = _aspect.Movement.Get(input);
            movement.Value = engine::Vector2::Zero();
            movement.HasTouch = false;
            movement.TouchPosition = engine::Vector2::Zero();
        }
        return;
    }
    // When the first finger lifts, index 0 can pass to another one; the finger check in Drag keeps
    // that one from steering.
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Begin(touch, joystick);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            Drag(touch, joystick);
            break;
        case engine::TouchPhase::Ended:
            Cancel(joystick);
            break;
        case engine::TouchPhase::Canceled:
            _steeringFinger.reset();
            break;
    }
}

// Skips entities whose view is gone. With several live views the last one visited wins, and with
// none the result is null.
View::JoystickView* DeviceInputSystem::Joystick() const {
    View::JoystickView* last = nullptr;
    for (const ecs::Entity entity : _aspect.JoystickIt)
        if (auto* view = _aspect.Joystick.Get(entity).View.Get()) last = view;
    return last;
}

void DeviceInputSystem::Begin(const engine::Touch& touch, View::JoystickView* joystick) {
    if (IsOverUI(touch)) {
        // A touch that starts on the UI belongs to the UI for its whole life.
        _steeringFinger.reset();
        if (joystick) joystick->Hide();
        return;
    }
    // Value is not written at the start of a touch; it changes with the first drag of nonzero
    // length.
    _steeringFinger = touch.fingerId;
    _startPosition = touch.position;
    if (joystick) joystick->Show(touch.position);
    for (const ecs::Entity input : _aspect.MovementEnabledIt) {
        auto& movement = _aspect.Movement.Get(input);
        movement.HasTouch = true;
        movement.TouchPosition = touch.position;
    }
}

void DeviceInputSystem::Drag(const engine::Touch& touch, View::JoystickView* joystick) {
    // Measured from another finger's start point, this would be a jump.
    if (_steeringFinger != touch.fingerId) return;
    // Over the UI the joystick hides, but the finger stays the steering one and Movement keeps its
    // last value, so the drag goes on once the finger leaves the UI.
    if (IsOverUI(touch)) {
        if (joystick) joystick->Hide();
        return;
    }
    const float threshold = _threshold;
    engine::Vector2 drag = touch.position - _startPosition;
    // Capping the length at the threshold keeps the strength below from exceeding 1.
    if (drag.Magnitude() > threshold) drag = drag.Normalized() * threshold;
    // Set again on each drag, and before the zero test, so an entity whose input was enabled in
    // mid-touch also learns of a finger that is holding still.
    for (const ecs::Entity input : _aspect.MovementEnabledIt) _aspect.Movement.Get(input).HasTouch = true;
    // A zero drag has no direction to normalize; Value and TouchPosition keep what they had.
    if (drag == engine::Vector2::Zero()) return;

    // Quadratic response: small drags steer gently.
    const float strength = drag.SqrMagnitude() / (threshold * threshold);
    // With a threshold of 10, a drag of (5, 0) has strength 25 / 100 = 0.25 and gives (0.25, 0). A
    // drag of (30, 0) is first cut to (10, 0) and gives (1, 0).
    const engine::Vector2 value = drag.Normalized() * strength;
    for (const ecs::Entity input : _aspect.MovementEnabledIt) {
        auto& movement = _aspect.Movement.Get(input);
        movement.Value = value;
        movement.TouchPosition = touch.position;
    }
    if (joystick) joystick->Movement(value);
}

// Handles the Ended phase, not Canceled, which has its own shorter case in Run.
void DeviceInputSystem::Cancel(View::JoystickView* joystick) {
    _steeringFinger.reset();
    for (const ecs::Entity input : _aspect.MovementEnabledIt) {
        auto& movement = _aspect.Movement.Get(input);
        movement.Value = engine::Vector2::Zero();
        movement.TouchPosition = engine::Vector2::Zero();
        movement.HasTouch = false;
    }
    if (joystick) joystick->Hide();
}

bool DeviceInputSystem::IsOverUI(const engine::Touch& touch) {
    // The touch's own finger, not the last pointer: a second finger on a button
    // must not stop the first one's drag.
    const auto* events = engine::ui::EventSystem::Current();
    // Without a current event system no touch counts as being over the UI.
    return events && events->IsPointerOverUI(touch.fingerId);
}

}  // namespace Game::Input::Ecs::Systems
