#pragma once

namespace engine {
class GameObject;
}

namespace Game::Camera::View {

/// The run's two camera templates: the game camera rig and the UI camera.
class CameraTemplates {
public:
    static constexpr const char* GameCameraPath = "prefabs/game_camera";
    static constexpr const char* UiCameraPath = "prefabs/ui_camera";
    /// The game camera's `coefficient` on the template.
    static constexpr float LookAheadCoefficient = 0.2f;
    /// The glow post-process material's shader.
    static constexpr const char* GlowShader = "Custom/GlowEffect";

    /// Registers both templates at their paths.
    static void Register();
    static void BuildGameCamera(engine::GameObject& root);
    static void BuildUiCamera(engine::GameObject& root);
};

}  // namespace Game::Camera::View
