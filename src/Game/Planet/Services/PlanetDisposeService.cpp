/*
 * Stops the level's systems first, then waits for the view provider to dispose of the planet.
 */
#include "Game/Planet/Services/PlanetDisposeService.h"

#include "Ecs/EcsBootstrap.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"

namespace Game::Planet::Services {

PlanetDisposeService::PlanetDisposeService(std::shared_ptr<::Ecs::EcsBootstrap> ecsBootstrap,
                                           std::shared_ptr<Providers::PlanetViewProvider> planetViewProvider)
    : _ecsBootstrap(std::move(ecsBootstrap)), _planetViewProvider(std::move(planetViewProvider)) {}

tasks::Task<> PlanetDisposeService::DisposePlanetAsync() {
    // Nothing may use the blocks while they go back.
    _ecsBootstrap->StartDisposeLevel();
    auto dispose = _planetViewProvider->DisposePlanetAsync();
    // An awaiting caller resumes only after the disposal ends, and an exception from it reaches
    // that caller.
    co_await dispose;
}

}  // namespace Game::Planet::Services
