#pragma once

#include <optional>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace ecs {
class SystemGroup;
}
#include "platform/engine/Input.h"
#include "platform/math/Vector2.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Input::View {
class JoystickView;
}

namespace Game::Input::Ecs::Systems {

/// Steers with the first finger: where it lands the joystick appears, dragging away
/// gives Movement.Value (direction times a quadratic strength, full at the configured
/// drag length), lifting it stops. Touches over the UI are ignored; only input
/// entities with input enabled are written.
///
/// Only the finger that began the drag steers: a second finger never does, not even
/// after the first one lifts, and a touch that began over the UI never does.
class DeviceInputSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    /// Without an InputConfigsForEcs in the group it logs once and uses a new
    /// InputConfig's values.
    DeviceInputSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Run() override;

private:
    View::JoystickView* Joystick() const;
    void Begin(const engine::Touch& touch, View::JoystickView* joystick);
    void Drag(const engine::Touch& touch, View::JoystickView* joystick);
    void Cancel(View::JoystickView* joystick);
    static bool IsOverUI(const engine::Touch& touch);

    ::Ecs::MainAspect& _aspect;
    float _threshold;
    engine::Vector2 _startPosition;
    std::optional<int> _steeringFinger;
};

}  // namespace Game::Input::Ecs::Systems
