/*
 * An init system that works only through the injected aspect, which must outlive it.
 */
#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::LevelCompletion::Ecs::Systems {

/// Creates the one level entity, in progress.
class StartLevelInitSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&>;
    explicit StartLevelInitSystem(::Ecs::MainAspect& aspect) : _aspect(aspect) {}

    // Meant to run once: a second level in progress would double the requests of the level-end
    // checks.
    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
};

}  // namespace Game::LevelCompletion::Ecs::Systems
