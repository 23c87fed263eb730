/*
 * Rents notification views under the global map's root and returns them, leaving the pooling to
 * the base class.
 */
#include "Meta/ResourceAddingNotifications/Factories/ResourceAddingNotificationViewFactory.h"

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"

#include <stdexcept>
#include <utility>

namespace Meta::ResourceAddingNotifications::Factories {

ResourceAddingNotificationViewFactory::ResourceAddingNotificationViewFactory(
    std::shared_ptr<Pools::ResourceAddingNotificationPool> pool,
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap)
    : RisingNotificationViewFactory(std::move(pool), PreloadCount, PreloadThreshold,
                                    "ResourceAddingNotificationViewFactory"),
      _globalMap(std::move(globalMap)) {
    // The base has already taken the pool by now; this check lets CreateView use _globalMap
    // without testing it.
    if (!_globalMap) throw std::invalid_argument("ResourceAddingNotificationViewFactory needs the global map");
}

View::IResourceAddingNotificationView* ResourceAddingNotificationViewFactory::CreateView() {
    // The map is looked up on each call, so views can be made as soon as it exists.
    auto* map = _globalMap->GetGlobalMap();
    engine::Transform* root = map ? map->RootTransform() : nullptr;
    return root ? RentUnder(root) : nullptr;
}

void ResourceAddingNotificationViewFactory::ReturnViewToPool(View::IResourceAddingNotificationView* view) {
    // The cast gives null for a null pointer or another implementation of the interface, and
    // Return receives that null.
    Return(dynamic_cast<View::ResourceAddingNotificationView*>(view));
}

}  // namespace Meta::ResourceAddingNotifications::Factories
