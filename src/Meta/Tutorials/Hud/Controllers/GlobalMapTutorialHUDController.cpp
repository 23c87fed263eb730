/*
 * Switches touch on the global map on or off for the tutorials, for the whole map or for one
 * planet. The map and its planets are asked from the service on each call and not kept, so a call
 * made while the service has none is dropped, not remembered, and has to be repeated later.
 */
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

GlobalMapTutorialHUDController::GlobalMapTutorialHUDController(
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap)
    : _globalMap(std::move(globalMap)) {
    if (!_globalMap) throw std::invalid_argument("GlobalMapTutorialHUDController needs the global map");
}

void GlobalMapTutorialHUDController::MakeInteractive(bool state) const {
    auto* map = _globalMap->GetGlobalMap();
    // A map already being destroyed counts as no map, so its parts are not touched during
    // teardown.
    if (!map || map->GetGameObject()->IsDestroying()) return;
    const engine::GameObject* root = map->GetGameObject();
    for (auto* planet : root->GetComponentsInChildren<GlobalMap::View::GlobalMapPlanetView>(true))
        planet->MakeInteractive(state);
    for (auto* part : root->GetComponentsInChildren<::UI::Components::DraggableViews::IInteractable>(true))
        part->MakeInteractive(state);
}

void GlobalMapTutorialHUDController::MakeInteractivePlanet(const std::string& planetId, bool state) const {
    // An id for which the service gives no planet is skipped without an error.
    if (auto* planet = GetPlanet(planetId)) planet->MakeInteractive(state);
}

GlobalMap::View::GlobalMapPlanetView* GlobalMapTutorialHUDController::GetPlanet(const std::string& planetId) const {
    return _globalMap->GetGlobalMapPlanetView(planetId);
}

}  // namespace Meta::Tutorials::Hud::Controllers
