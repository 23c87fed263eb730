#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Tutorial::Ecs::Systems {

/// While the core-gameplay tutorial wants idle detection, marks the ship idle when no finger
/// is down; a touch clears the mark and rests detection for the tutorial's idle cooldown.
/// The ship's departure leaves the mark as it is.
class PlayerIdleInCoreTutorialSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit PlayerIdleInCoreTutorialSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::Tutorial::Ecs::Systems
