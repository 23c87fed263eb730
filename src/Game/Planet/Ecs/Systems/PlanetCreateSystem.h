#pragma once

#include <memory>
#include <string>

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/Inject.h"

namespace ecs {
class SystemGroup;
}  // namespace ecs

namespace Ecs {
class MainAspect;
class ConfigsContainerForEcs;
}  // namespace Ecs

namespace Game::Planet::Providers {
class PlanetConfigProvider;
class PlanetViewProvider;
}  // namespace Game::Planet::Providers

namespace Game::Planet::Services {
class PlanetLevelFactory;
}  // namespace Game::Planet::Services

namespace Game::Planet::Ecs::Systems {

/// Loads the run's planet, starts its build without waiting for it, and registers
/// the view. Later systems must not assume the planet is built. An unknown planet or
/// a level that cannot be built throws Services::PlanetUnavailableError; a build that
/// fails later is reported through PlanetLevelFactory::OnPlanetUnavailable.
class PlanetCreateSystem final : public ecs::IInitSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, ecs::SystemGroup&>;
    PlanetCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group);

    void Init() override;

    /// "levels/" + the level name.
    static std::string GetLevelPath(const std::string& levelName) { return "levels/" + levelName; }

private:
    ::Ecs::MainAspect& _aspect;
    ecs::SystemGroup& _group;
    std::shared_ptr<Providers::PlanetConfigProvider> _planetConfigProvider;
    std::shared_ptr<const ::Ecs::ConfigsContainerForEcs> _configs;
    std::shared_ptr<Providers::PlanetViewProvider> _planetViewProvider;
    std::shared_ptr<Services::PlanetLevelFactory> _levelFactory;
};

}  // namespace Game::Planet::Ecs::Systems
