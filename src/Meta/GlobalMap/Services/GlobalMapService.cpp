/*
 * Builds the lobby map and keeps a view per planet id in _activeViews. Initialize copies the map
 * template, subscribes to the player's planet events and creates a view for each configured
 * planet. SetupPlanetView shows or hides a view by the player's progress, and the events run it
 * again when a planet is added as locked or is opened. Views sit behind handles, so lookups allow
 * for an id whose view is gone. Dispose ends the event subscriptions and leaves the scene objects
 * in place.
 */
#include "Meta/GlobalMap/Services/GlobalMapService.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "GameLogs/GameDebug.h"
#include "Meta/GlobalMap/Factories/GlobalMapPlanetViewFactory.h"
#include "Meta/GlobalMap/Logs/GlobalMapLogData.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Services {

using Logs::GlobalMapLogData;

namespace {

// Throws for a missing template, with `what` naming it in the message. Checking the copy for the
// expected component is left to the caller.
engine::GameObject* CopyAtOrigin(const std::string& path, const char* what) {
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) throw std::runtime_error(std::string("[GLOBAL MAP]: no ") + what + " template at " + path);
    engine::GameObject* copy = engine::Object::Instantiate(*prefab);
    copy->GetTransform()->SetPositionAndRotation({0.f, 0.f, 0.f}, engine::Quaternion::Identity());
    return copy;
}

}  // namespace

GlobalMapService::GlobalMapService(std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase,
                                   std::shared_ptr<const Configs::GlobalMapServiceConfig> config,
                                   std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> playerPlanets,
                                   std::shared_ptr<Factories::GlobalMapPlanetViewFactory> factory)
    : _planetsDataBase(std::move(planetsDataBase)), _config(std::move(config)),
      _playerPlanets(std::move(playerPlanets)), _factory(std::move(factory)) {
    if (!_planetsDataBase || !_config || !_config->planetsDataConfig || !_playerPlanets || !_factory)
        throw std::invalid_argument("GlobalMapService needs the planets, its config with the map data and the views");
    // Only a capacity hint that spares rehashing while the map fills; more planets than this still
    // fit.
    _activeViews.reserve(256);
}

engine::Vector2 GlobalMapService::GetGlobalMapSize() const {
    const auto& planets = _config->planetsDataConfig->planetsData;
    // For an empty list max_element returns end(), which must not be dereferenced below.
    if (planets.empty()) throw std::runtime_error("[GLOBAL MAP]: the map has no planets");
    const auto farthest = std::max_element(planets.begin(), planets.end(), [](const auto& a, const auto& b) {
        return a.distanceFromCenter < b.distanceFromCenter;
    });
    // The largest distance fills both axes: planets at 3, 12 and 7 give (12, 12). This is measured
    // from the centre, so it is a half-extent and not the full width.
    return {farthest->distanceFromCenter, farthest->distanceFromCenter};
}

View::GlobalMapView* GlobalMapService::GetGlobalMap() const { return _globalMapView.Get(); }

// Logs an error on a miss, so it suits callers that expect the view to exist; GetPlanetPosition
// does the same lookup silently.
View::GlobalMapPlanetView* GlobalMapService::GetGlobalMapPlanetView(const std::string& planetId) const {
    const auto it = _activeViews.find(planetId);
    View::GlobalMapPlanetView* view = it == _activeViews.end() ? nullptr : it->second.Get();
    if (!view)
        GameLogs::GameDebug::LogError<GlobalMapLogData>("Global map dose not have any active view for planet id = " +
                                                        planetId);
    return view;
}

std::optional<engine::Vector3> GlobalMapService::GetPlanetPosition(const std::string& planetId) const {
    const auto it = _activeViews.find(planetId);
    const View::GlobalMapPlanetView* view = it == _activeViews.end() ? nullptr : it->second.Get();
    // The view of a planet that is neither opened nor locked is inactive, so such a planet has no
    // position here, just like an unknown id.
    if (!view || !view->GetGameObject()->ActiveInHierarchy() || !view->planetTransform) return std::nullopt;
    return view->planetTransform->Position();
}

void GlobalMapService::RemovePlanetView(const std::string& planetId) {
    const auto it = _activeViews.find(planetId);
    if (it == _activeViews.end()) return;
    View::GlobalMapPlanetView* view = it->second.Get();
    // Erasing the entry is what keeps the planet off the map: later events for this id find no
    // view and TryUpdatePlanetView does not create one.
    _activeViews.erase(it);
    if (view && view->GetGameObject()) engine::Object::Destroy(view->GetGameObject());
}

tasks::Task<> GlobalMapService::Initialize() {
    engine::GameObject* map = CopyAtOrigin(_config->globalMapView, "map view");
    auto* mapView = map->GetComponentInChildren<View::GlobalMapView>(true);
    if (!mapView) {
        engine::Object::Destroy(map);
        throw std::runtime_error("[GLOBAL MAP]: the map template " + _config->globalMapView + " has no GlobalMapView");
    }
    _globalMapView = mapView;
    // The asteroid controller is optional: an empty path skips it, while a path with no template
    // behind it throws.
    if (!_config->asteroidGlobalMapController.empty())
        _asteroidGlobalController = CopyAtOrigin(_config->asteroidGlobalMapController, "asteroid controller");

    _onAddLockedPlanet =
        _playerPlanets->OnAddLockedPlanet().Subscribe([this](const std::string& id) { TryUpdatePlanetView(id); });
    _onOpenPlanet =
        _playerPlanets->OnOpenPlanet().Subscribe([this](const std::string& id) { TryUpdatePlanetView(id); });

    CreatePlanetViews();
    co_return;
}

void GlobalMapService::CreatePlanetViews() {
    for (const auto& data : _config->planetsDataConfig->planetsData) {
        // Checked before CreateView so that no view is made for a duplicate. Without it emplace
        // would keep the first entry and the second view could not be reached by id.
        if (_activeViews.contains(data.id))
            throw std::runtime_error("[GLOBAL MAP]: two map entries for planet id = " + data.id);
        View::GlobalMapPlanetView* view = _factory->CreateView();
        _activeViews.emplace(data.id, engine::Handle<View::GlobalMapPlanetView>(view));
        // Looks the view up by id, so the entry has to be in _activeViews already.
        SetupPlanetView(data.id);
    }
    // GetGlobalMapSize throws for a map without planets, so in that case neither the flag below is
    // set nor the ready event raised.
    _globalMapView->SetBounds(GetGlobalMapSize());
    // Set before the event, so planet updates triggered by its listeners are no longer ignored by
    // TryUpdatePlanetView.
    _isPlanetViewsCreated = true;
    _onMapReady.Raise();
}

void GlobalMapService::SetupPlanetView(const std::string& planetId) {
    const Data::GlobalMapPlanetData* data = _config->planetsDataConfig->GetPlanetDataById(planetId);
    const auto it = _activeViews.find(planetId);
    View::GlobalMapPlanetView* view = it == _activeViews.end() ? nullptr : it->second.Get();
    if (!data || !view) {
        GameLogs::GameDebug::LogError<GlobalMapLogData>("No map data or view to set up for planet id = " + planetId);
        return;
    }
    const bool locked = _playerPlanets->IsPlanetLocked(planetId);
    // Neither opened nor locked means the planet is not shown yet. The hidden view stays in
    // _activeViews, so a later event can set it up and activate it.
    if (!_playerPlanets->IsOpenedPlanet(planetId) && !locked) {
        view->GetGameObject()->SetActive(false);
        return;
    }
    view->InitializePlanetData(*data);
    if (engine::Transform* planet = view->planetTransform.Get()) {
        // The parent is set before the position, so the change of parent cannot disturb the final
        // placement.
        planet->SetParent(_globalMapView ? _globalMapView->RootTransform() : nullptr, false);
        planet->SetPositionAndRotation(data->GetPositionAndRotation(), engine::Quaternion::Identity());
    }
    // A planet missing from the database skips only the sprite; it still gets its lock state and
    // is shown.
    if (const auto planetConfig = _planetsDataBase->GetPlanet(planetId))
        view->InitializePlanetViewData(engine::SpriteLibrary::Get(planetConfig->planetSprite));
    view->UpdateIsLocked(locked);
    // Activated last, once data, placement and lock state are in place; this also brings back a
    // view hidden by an earlier call.
    view->GetGameObject()->SetActive(true);
}

void GlobalMapService::TryUpdatePlanetView(const std::string& planetId) {
    // Events that arrive before the views are complete can be ignored, because SetupPlanetView
    // reads the player's current state when it runs.
    if (!_isPlanetViewsCreated) return;
    const auto it = _activeViews.find(planetId);
    if (it == _activeViews.end() || !it->second.Get()) {
        // A planet destroyed on the map keeps no view and is not brought back; one the map
        // never knew is a content mistake.
        if (!_config->planetsDataConfig->GetPlanetDataById(planetId))
            GameLogs::GameDebug::LogError<GlobalMapLogData>("No map data for planet id = " + planetId);
        return;
    }
    SetupPlanetView(planetId);
}

void GlobalMapService::Dispose() {
    // The callbacks capture `this`, so the subscriptions must not outlive the service.
    _onAddLockedPlanet.Reset();
    _onOpenPlanet.Reset();
}

}  // namespace Meta::GlobalMap::Services
