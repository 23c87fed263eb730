#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"

#include <stdexcept>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"

namespace Game::Planet::Ecs::Systems {

PlanetCreateSystem::PlanetCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect),
      _group(group),
      _planetConfigProvider(group.GetService<Providers::PlanetConfigProvider>()),
      _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _planetViewProvider(group.GetService<Providers::PlanetViewProvider>()),
      _levelFactory(group.GetService<Services::PlanetLevelFactory>()) {}

void PlanetCreateSystem::Init() {
    if (!_planetConfigProvider || !_planetViewProvider || !_levelFactory)
        throw std::runtime_error("PlanetCreateSystem: the run scene binds no planet services");
    const auto& config = _planetConfigProvider->CurrentConfig();
    if (!config) throw std::runtime_error("PlanetCreateSystem: the run has no planet to load");

    const Data::LevelLayout layout = _levelFactory->LoadLayout(config->Id());
    View::PlanetView* view = _levelFactory->Instantiate(layout);

    ecs::Entity entity = ecs::NullEntity;
    _aspect.Planet.NewEntity(entity).View = view;

    auto aspect = _group.GetWorld().GetAspectShared<::Ecs::MainAspect>();
    view->Creator()->CreatePlanet(aspect, _configs, _levelFactory->SceneToken());
    _planetViewProvider->SetPlanetView(view);
}

}  // namespace Game::Planet::Ecs::Systems
