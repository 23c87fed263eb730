/*
 * Asks the map service for its view on each call instead of caching it, so a map built later is
 * still found.
 */
#include "Meta/IdleResourceMining/Services/GlobalMapIdleResourceMiningMapRoot.h"

#include "Meta/GlobalMap/View/GlobalMapView.h"

namespace Meta::IdleResourceMining::Services {

engine::Transform* GlobalMapIdleResourceMiningMapRoot::GetGlobalMapRoot() {
    auto* view = _map ? _map->GetGlobalMap() : nullptr;
    return view ? view->RootTransform() : nullptr;
}

}  // namespace Meta::IdleResourceMining::Services
