/*
 * Shows one mining notification on the map: it finds the map root, rents a view under it and
 * starts the view with a callback that later gives it back. The view belongs to the pool
 * throughout and is only borrowed here.
 */
#include "Meta/IdleResourceMining/Services/GlobalMapIdleResourceMiningNotificationsMap.h"

#include "Meta/IdleResourceMining/Factories/IdleResourceMiningResultNotificationViewFactory.h"
#include "platform/engine/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

namespace Meta::IdleResourceMining::Services {

GlobalMapIdleResourceMiningNotificationsMap::GlobalMapIdleResourceMiningNotificationsMap(
    std::shared_ptr<Factories::IdleResourceMiningResultNotificationViewFactory> factory,
    std::shared_ptr<IIdleResourceMiningMapRoot> mapRoot)
    : _factory(std::move(factory)), _mapRoot(std::move(mapRoot)) {
    if (!_factory || !_mapRoot)
        throw std::invalid_argument(
            "GlobalMapIdleResourceMiningNotificationsMap needs the view factory and the map root");
}

void GlobalMapIdleResourceMiningNotificationsMap::ShowNotification(const std::string& icon, double count,
                                                                   engine::Vector3 startPosition) {
    engine::Transform* root = _mapRoot->GetGlobalMapRoot();
    // Without a root the notification is dropped. Checking before the rental means no view is
    // taken that could not be placed.
    if (!root) return;
    auto* view = _factory->CreateShuttleProgressView(root);
    if (!view) return;
    // The callback is kept past this call, so it holds the factory weakly and does not prolong its
    // life.
    std::weak_ptr<Factories::IdleResourceMiningResultNotificationViewFactory> factory = _factory;
    // An empty icon name shows the notification without a sprite and skips the library lookup.
    view->Show(icon.empty() ? nullptr : engine::SpriteLibrary::Get(icon), count, startPosition,
               [factory](View::IdleResourceMiningResultNotificationView* done) {
                   // Hidden first, so the view disappears even if the factory is already gone and
                   // cannot take it back.
                   done->Hide();
                   if (auto owner = factory.lock()) owner->ReturnViewToPool(done);
               });
}

}  // namespace Meta::IdleResourceMining::Services
