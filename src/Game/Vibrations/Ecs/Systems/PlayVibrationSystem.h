/*
 * Declares a system that the ECS runs through Run, working on the main aspect it refers to and a
 * wrapper it co-owns. The aspect is held by reference, so it must outlive the system.
 */
#pragma once

#include <memory>

#include "platform/ecs/Inject.h"
#include "platform/ecs/IRunSystem.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Vibrations::Services {
class VibrationEcsWrapper;
}

namespace Game::Vibrations::Ecs::Systems {

/// Plays every PlayVibrationRequest once and removes it.
class PlayVibrationSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Services::VibrationEcsWrapper>>;
    // The parameters keep the types and order listed in Inject, so change both together.
    PlayVibrationSystem(::Ecs::MainAspect& aspect, std::shared_ptr<Services::VibrationEcsWrapper> wrapper)
        : _aspect(aspect), _wrapper(std::move(wrapper)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Services::VibrationEcsWrapper> _wrapper;
};

}  // namespace Game::Vibrations::Ecs::Systems
