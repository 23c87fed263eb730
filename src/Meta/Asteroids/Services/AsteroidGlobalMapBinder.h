#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::GlobalMap::Services {
class IGlobalMapService;
}
namespace Meta::ResourceAddingNotifications::Services {
class ResourceAddingNotificationService;
}

namespace Meta::Asteroids::Services {

class AsteroidService;

/// Hands the asteroid's map side its services once the global map is built (the map
/// copies the asteroid template with it, outside the container).
class AsteroidGlobalMapBinder final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<GlobalMap::Services::IGlobalMapService>, std::shared_ptr<AsteroidService>,
                            std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService>>;
    AsteroidGlobalMapBinder(
        std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap, std::shared_ptr<AsteroidService> asteroids,
        std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> notifications);

    /// Binds once the map is ready (at once when it already is); a map without the
    /// asteroid part simply has no asteroid.
    void Initialize() override;
    bool IsBound() const { return _bound; }

private:
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _globalMap;
    std::shared_ptr<AsteroidService> _asteroids;
    std::shared_ptr<ResourceAddingNotifications::Services::ResourceAddingNotificationService> _notifications;
    bool _bound = false;
    core::Subscription _mapReady;

    void Bind();
};

}  // namespace Meta::Asteroids::Services
