/*
 * Waits for the global map to be ready, then finds the asteroid view in it and hands over the
 * asteroid service and the notifications.
 */
#include "Meta/Asteroids/Services/AsteroidGlobalMapBinder.h"

#include "Meta/Asteroids/Services/AsteroidService.h"
#include "Meta/Asteroids/View/AsteroidGlobalMapView.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Meta::Asteroids::Services {

AsteroidGlobalMapBinder::AsteroidGlobalMapBinder(
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap, std::shared_ptr<AsteroidService> asteroids,
    std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications)
    : _globalMap(std::move(globalMap)), _asteroids(std::move(asteroids)), _notifications(std::move(notifications)) {
    // The notifications are not checked and may reach the view as null.
    if (!_globalMap || !_asteroids)
        throw std::invalid_argument("AsteroidGlobalMapBinder needs the map and the asteroids");
}

void AsteroidGlobalMapBinder::Initialize() {
    // The callback may run inside this call if the map is already built, so Bind can finish before
    // the subscription is stored.
    _mapReady = _globalMap->WhenMapReady([this] { Bind(); });
}

void AsteroidGlobalMapBinder::Bind() {
    if (_bound) return;
    // Set before the search, so IsBound also reports true for a map that has no asteroid view.
    _bound = true;
    _mapReady.Reset();
    if (auto* view = engine::GameObject::FindObjectOfType<View::AsteroidGlobalMapView>(true))
        view->Construct(_asteroids, _notifications);
}

}  // namespace Meta::Asteroids::Services
