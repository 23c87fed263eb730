#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// A planet whose view reports its core destroyed ends the level in progress with
/// CoreDestroyed.
class CheckCoreDestroyedSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit CheckCoreDestroyedSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
