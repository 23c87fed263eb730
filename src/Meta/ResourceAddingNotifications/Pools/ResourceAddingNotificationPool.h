/*
 * Gives the notification views a pool type of their own, so the container can bind and inject it
 * by type.
 */
#pragma once

#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Meta::ResourceAddingNotifications::Pools {

/// Resource-adding notifications, parked under their own root.
class ResourceAddingNotificationPool final : public Utils::Pools::BaseObjectPool<View::ResourceAddingNotificationView> {
public:
    // The installer passes this name when it creates the pool.
    static constexpr const char* ResultNotificationViewPoolName = "[ResourceAddingNotificationView_Root]";
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Meta::ResourceAddingNotifications::Pools
