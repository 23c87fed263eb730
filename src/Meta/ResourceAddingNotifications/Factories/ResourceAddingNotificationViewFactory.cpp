#include "Meta/ResourceAddingNotifications/Factories/ResourceAddingNotificationViewFactory.h"

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapView.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <utility>

namespace Meta::ResourceAddingNotifications::Factories {

ResourceAddingNotificationViewFactory::ResourceAddingNotificationViewFactory(
    std::shared_ptr<Pools::ResourceAddingNotificationPool> pool,
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap)
    : _pool(std::move(pool)), _globalMap(std::move(globalMap)) {
    if (!_pool || !_globalMap)
        throw std::invalid_argument("ResourceAddingNotificationViewFactory needs its pool and the global map");
}

void ResourceAddingNotificationViewFactory::Initialize() {
    _pool->PreloadAsync(PreloadCount, PreloadThreshold).Forget();
}

View::IResourceAddingNotificationView* ResourceAddingNotificationViewFactory::CreateView() {
    auto* map = _globalMap->GetGlobalMap();
    engine::Transform* root = map ? map->RootTransform() : nullptr;
    if (!root) return nullptr;
    auto* view = _pool->Rent();
    if (!view) return nullptr;
    auto* transform = view->GetTransform();
    transform->SetParent(root, false);
    transform->SetLocalPosition(engine::Vector3());
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale({1.f, 1.f, 1.f});
    return view;
}

void ResourceAddingNotificationViewFactory::ReturnViewToPool(View::IResourceAddingNotificationView* view) {
    if (auto* pooled = dynamic_cast<View::ResourceAddingNotificationView*>(view)) _pool->Return(pooled);
}

}  // namespace Meta::ResourceAddingNotifications::Factories
