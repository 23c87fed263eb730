#pragma once

namespace engine {
class Camera;
}

namespace UI::Components::DraggableViews {

/// The camera the panel's canvas is drawn with (the lobby's UI camera); null for an
/// overlay canvas. The global map's UI camera service is adapted to this.
class IUiCameraProvider {
public:
    virtual ~IUiCameraProvider() = default;
    virtual const engine::Camera* GetCamera() const = 0;
};

}  // namespace UI::Components::DraggableViews
