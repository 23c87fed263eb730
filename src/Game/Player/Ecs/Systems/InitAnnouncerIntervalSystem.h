#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace Game::Player::Ecs::Systems {

/// The ship's announcer interval: the configured interval plus every
/// AddAnnouncerIntervalRequest; the requests are removed.
class InitAnnouncerIntervalSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, const ::Ecs::ConfigsContainerForEcs&>;
    InitAnnouncerIntervalSystem(::Ecs::MainAspect& aspect, const ::Ecs::ConfigsContainerForEcs& configs)
        : _aspect(aspect), _configs(configs) {}

    void Init() override;

private:
    ::Ecs::MainAspect& _aspect;
    const ::Ecs::ConfigsContainerForEcs& _configs;
};

}  // namespace Game::Player::Ecs::Systems
