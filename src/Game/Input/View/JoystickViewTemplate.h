#pragma once

namespace engine {
class GameObject;
}

namespace Game::Input::View {

/// The joystick's template: its own overlay canvas with the joystick's ring and knob.
/// The group never blocks raycasts, so the joystick under a finger is not "UI".
class JoystickViewTemplate {
public:
    static constexpr const char* Path = "prefabs/joystick";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::Input::View
