#pragma once

#include <memory>

#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Ecs {
class EcsBootstrap;
}  // namespace Ecs

namespace Game::Planet::Providers {
class PlanetViewProvider;
}  // namespace Game::Planet::Providers

namespace Game::Planet::Services {

/// Takes the run's planet down before the lobby loads: stops the run's systems, then
/// hands every block back to the pool over several frames.
class PlanetDisposeService final : public Infrastructure::Commands::SceneCommands::IPlanetDisposeService {
public:
    using Interfaces = di::Interfaces<Infrastructure::Commands::SceneCommands::IPlanetDisposeService>;
    using Inject = di::Args<std::shared_ptr<::Ecs::EcsBootstrap>, std::shared_ptr<Providers::PlanetViewProvider>>;

    PlanetDisposeService(std::shared_ptr<::Ecs::EcsBootstrap> ecsBootstrap,
                         std::shared_ptr<Providers::PlanetViewProvider> planetViewProvider);

    tasks::Task<> DisposePlanetAsync() override;

private:
    std::shared_ptr<::Ecs::EcsBootstrap> _ecsBootstrap;
    std::shared_ptr<Providers::PlanetViewProvider> _planetViewProvider;
};

}  // namespace Game::Planet::Services
