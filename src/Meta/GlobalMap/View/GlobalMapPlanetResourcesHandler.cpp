/*
 * Rebuilds the slot list from the object's children, which also fixes the icon count the handler
 * stands for.
 */
#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesHandler.h"

#include "platform/engine/GameObject.h"

namespace Meta::GlobalMap::View {

void GlobalMapPlanetResourcesHandler::Reset() {
    // Without this a second call would list each slot twice and double ResourcesCount.
    views.clear();
    for (auto* view : GetGameObject()->GetComponentsInChildren<GlobalMapPlanetResourceView>(true))
        views.emplace_back(view);
}

}  // namespace Meta::GlobalMap::View
