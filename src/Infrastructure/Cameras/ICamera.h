#pragma once

namespace engine {
class Camera;
}

namespace Infrastructure::Cameras {

/// Anything that gives a scene's engine camera out.
class ICamera {
public:
    virtual ~ICamera() = default;
    /// Null until the camera is set.
    virtual engine::Camera* Camera() const = 0;
};

}  // namespace Infrastructure::Cameras
