#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/GlobalMap/Factories/GlobalMapPlanetViewFactory.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/GlobalMap/Configs/GlobalMapServiceConfig.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Meta::GlobalMap::Services {

/// Builds the map view and one planet view per map entry, and keeps each view in step
/// with the player's opened and locked planets.
class GlobalMapService final : public IGlobalMapService, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<IGlobalMapService>;
    using Inject = di::Args<std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                            std::shared_ptr<Configs::GlobalMapServiceConfig>,
                            std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider>,
                            std::shared_ptr<Factories::GlobalMapPlanetViewFactory>>;
    GlobalMapService(std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase,
                     std::shared_ptr<const Configs::GlobalMapServiceConfig> config,
                     std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> playerPlanets,
                     std::shared_ptr<Factories::GlobalMapPlanetViewFactory> factory);

    bool IsPlanetViewsCreated() const override { return _isPlanetViewsCreated; }
    core::Event<>& OnMapReady() override { return _onMapReady; }
    /// Throws std::runtime_error for a map without planets.
    engine::Vector2 GetGlobalMapSize() const override;
    View::GlobalMapView* GetGlobalMap() const override;
    View::GlobalMapPlanetView* GetGlobalMapPlanetView(const std::string& planetId) const override;
    std::optional<engine::Vector3> GetPlanetPosition(const std::string& planetId) const override;
    void RemovePlanetView(const std::string& planetId) override;
    /// Builds everything within the call. Throws for a missing template and for two
    /// entries with the same id.
    tasks::Task<> Initialize() override;
    void Dispose() override;

    /// The asteroid controller made from its template; null when none is configured.
    engine::GameObject* AsteroidGlobalController() const { return _asteroidGlobalController.Get(); }

private:
    void CreatePlanetViews();
    void SetupPlanetView(const std::string& planetId);
    void TryUpdatePlanetView(const std::string& planetId);

    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planetsDataBase;
    std::shared_ptr<const Configs::GlobalMapServiceConfig> _config;
    std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> _playerPlanets;
    std::shared_ptr<Factories::GlobalMapPlanetViewFactory> _factory;
    std::unordered_map<std::string, engine::Handle<View::GlobalMapPlanetView>> _activeViews;
    bool _isPlanetViewsCreated = false;
    core::Event<> _onMapReady;
    engine::Handle<View::GlobalMapView> _globalMapView;
    engine::Handle<engine::GameObject> _asteroidGlobalController;
    core::Subscription _onAddLockedPlanet;
    core::Subscription _onOpenPlanet;
};

}  // namespace Meta::GlobalMap::Services
