#pragma once

#include "platform/math/Vector3.h"

#include <string>

namespace Meta::IdleResourceMining::Services {

/// What the global map does with one mining notification: rents a rising icon under
/// its root and plays it from `startPosition`, then hands the view back.
class IIdleResourceMiningNotificationsMap {
public:
    virtual ~IIdleResourceMiningNotificationsMap() = default;
    /// `icon` is the item's sprite name; `count` the added amount.
    virtual void ShowNotification(const std::string& icon, double count, engine::Vector3 startPosition) = 0;
};

/// Stands in while the scene has no global map: notifications are taken and dropped.
class NoIdleResourceMiningNotificationsMap final : public IIdleResourceMiningNotificationsMap {
public:
    void ShowNotification(const std::string&, double, engine::Vector3) override {}
};

}  // namespace Meta::IdleResourceMining::Services
