#include "Game/Planet/Ecs/Systems/PlanetCreateSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Planet/Providers/PlanetConfigProvider.h"
#include "Game/Planet/Providers/PlanetViewProvider.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/Services/PlanetUnavailableError.h"
#include "Game/Planet/View/PlanetCreator.h"
#include "Game/Planet/View/PlanetView.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Task.h"

#include <exception>
#include <memory>
#include <string>

namespace Game::Planet::Ecs::Systems {

namespace {

Services::PlanetUnavailableError BuildFailure(const std::string& planetId, const std::exception& e) {
    return {planetId, std::string("its level cannot be built: ") + e.what()};
}

// A build that fails on the way leaves the run without its planet, as a level that
// cannot be built does. A cancelled one (the scene went) is no failure.
tasks::Task<void> WatchBuild(tasks::Task<void> build, std::string planetId,
                             std::weak_ptr<Services::PlanetLevelFactory> factory) {
    try {
        co_await build;
    } catch (const tasks::OperationCanceled&) {
    } catch (const std::exception& e) {
        if (auto owner = factory.lock()) owner->ReportPlanetUnavailable(BuildFailure(planetId, e));
    }
}

}  // namespace

PlanetCreateSystem::PlanetCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _group(group), _planetConfigProvider(group.GetService<Providers::PlanetConfigProvider>()),
      _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _planetViewProvider(group.GetService<Providers::PlanetViewProvider>()),
      _levelFactory(group.GetService<Services::PlanetLevelFactory>()) {}

void PlanetCreateSystem::Init() {
    // Like the other views of the run: without its services the run goes on without a planet.
    if (!_planetConfigProvider || !_planetViewProvider || !_levelFactory) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No planet services for the run: no planet");
        return;
    }
    const auto& config = _planetConfigProvider->CurrentConfig();
    // A run without its planet is a dead end: the scene goes back to the lobby instead.
    if (!config) {
        const std::string id = _planetConfigProvider->RequestedPlanetId();
        throw Services::PlanetUnavailableError(
            id, id.empty() ? "no planet is chosen for the run" : "it is not in the planet database");
    }

    View::PlanetView* view = nullptr;
    try {
        const Data::LevelLayout layout = _levelFactory->LoadLayout(config->Id());
        view = _levelFactory->Instantiate(layout);
    } catch (const std::exception& e) {
        throw BuildFailure(config->Id(), e);
    }

    ecs::Entity entity = ecs::NullEntity;
    _aspect.Planet.NewEntity(entity).View = view;

    auto aspect = _group.GetWorld().GetAspectShared<::Ecs::MainAspect>();
    auto build = view->Creator()->CreatePlanetAsync(aspect, _configs, _levelFactory->SceneToken());
    _planetViewProvider->SetPlanetView(view);
    if (build.IsFaulted()) {
        try {
            build.GetResult();
        } catch (const std::exception& e) {
            throw BuildFailure(config->Id(), e);
        }
    }
    WatchBuild(std::move(build), config->Id(), _levelFactory).Forget();
}

}  // namespace Game::Planet::Ecs::Systems
