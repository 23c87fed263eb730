/*
 * Joins the views that draw mining notifications to the place on the global map where they hang.
 * It is reached through IIdleResourceMiningNotificationsMap and built from the two shared pointers
 * listed in Inject, in the same order as the constructor takes them.
 */
#pragma once

#include "Meta/IdleResourceMining/Services/IIdleResourceMiningMapRoot.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningNotificationsMap.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace engine {
class Transform;
}
namespace Meta::IdleResourceMining::Factories {
class IdleResourceMiningResultNotificationViewFactory;
}

namespace Meta::IdleResourceMining::Services {

/// Shows notifications under the global map's root; while there is none (no map in the
/// scene, or not built yet) notifications are dropped.
class GlobalMapIdleResourceMiningNotificationsMap final : public IIdleResourceMiningNotificationsMap {
public:
    using Interfaces = di::Interfaces<IIdleResourceMiningNotificationsMap>;
    using Inject = di::Args<std::shared_ptr<Factories::IdleResourceMiningResultNotificationViewFactory>,
                            std::shared_ptr<IIdleResourceMiningMapRoot>>;
    GlobalMapIdleResourceMiningNotificationsMap(
        std::shared_ptr<Factories::IdleResourceMiningResultNotificationViewFactory> factory,
        std::shared_ptr<IIdleResourceMiningMapRoot> mapRoot);

    // The position is in the root's local space, since the view sets it as its local position.
    void ShowNotification(const std::string& icon, double count, engine::Vector3 startPosition) override;

private:
    std::shared_ptr<Factories::IdleResourceMiningResultNotificationViewFactory> _factory;
    // Held as the provider, not as a Transform, because GetGlobalMapRoot may return null now and a
    // root later.
    std::shared_ptr<IIdleResourceMiningMapRoot> _mapRoot;
};

}  // namespace Meta::IdleResourceMining::Services
