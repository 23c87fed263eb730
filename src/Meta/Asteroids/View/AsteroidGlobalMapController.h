#pragma once

#include "Meta/Asteroids/Services/AsteroidService.h"
#include "platform/core/Event.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>

namespace Meta::ResourceAddingNotifications::Services {
class ResourceAddingNotificationService;
}

namespace Meta::Asteroids::View {

class IAsteroidMapView;

/// Puts the service's asteroid on the map and breaks it up with floating amounts when it
/// is claimed. The map owns it next to the asteroid object and calls Enable/Disable with
/// that object's lifecycle.
class AsteroidGlobalMapController final {
public:
    /// Uniform numbers in [0, 1).
    using RandomSource = std::function<double()>;
    static constexpr double BreakUpDelaySeconds = 1.5;

    /// Subscribes to the service; an asteroid already up is shown at once.
    AsteroidGlobalMapController(
        std::shared_ptr<Services::AsteroidService> service,
        std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications,
        std::shared_ptr<IAsteroidMapView> view, float positionRandom = 2.f);
    ~AsteroidGlobalMapController();

    void SetRandomSource(RandomSource random) { _random = std::move(random); }
    void Enable();
    /// Cancels a running break-up: its notifications are not shown.
    void Disable();

private:
    void OnSpawnAsteroid();
    void OnClaimAsteroid();
    tasks::Task<void> BreakUp(Services::AsteroidService::Load load, tasks::CancellationToken token);
    double Offset();

    std::shared_ptr<Services::AsteroidService> _service;
    std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> _notifications;
    std::shared_ptr<IAsteroidMapView> _view;
    float _positionRandom;
    RandomSource _random;
    tasks::CancellationSource _cancellation;
    core::Subscription _spawn;
    core::Subscription _claim;
};

}  // namespace Meta::Asteroids::View
