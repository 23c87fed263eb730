#pragma once

namespace engine {
class GameObject;
}

namespace Infrastructure::Demo {

/// The scene a demo window stands in: a camera, an event system and a canvas.
class DemoStage final {
public:
    /// Creates the camera, the event system and the canvas; returns the canvas.
    static engine::GameObject* CreateCanvas();
    /// Registers a window template's prefab unless it is there already.
    static void RegisterTemplate(const char* path, void (*registerTemplate)());
    /// Instantiates the prefab at `path` (registering it first if need be) stretched over the canvas;
    /// a null `registerTemplate` means the caller registered it already.
    static engine::GameObject* OpenWindow(engine::GameObject& canvas, const char* path, void (*registerTemplate)());
    /// Puts the window under the canvas and stretches it over the whole canvas.
    static void Stretch(engine::GameObject& window, engine::GameObject& canvas);
};

}  // namespace Infrastructure::Demo
