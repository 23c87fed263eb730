#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Camera::Ecs::Systems {

/// Each BaseShakeCameraRequest punches the game camera's base shake and is consumed,
/// also when a running shake ignores the punch.
class CameraBaseShakeSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit CameraBaseShakeSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Camera::Ecs::Systems
