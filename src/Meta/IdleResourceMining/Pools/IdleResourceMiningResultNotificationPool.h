/*
 * Gives the mining views a pool type of their own, which the container can bind apart from other
 * pools; the pooling itself and the constructors come from `BaseObjectPool`.
 */
#pragma once

#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Meta::IdleResourceMining::Pools {

/// Idle mining notifications, parked under their own root.
class IdleResourceMiningResultNotificationPool final
    : public Utils::Pools::BaseObjectPool<View::IdleResourceMiningResultNotificationView> {
public:
    // Passed by the global-map installer to `Create`, next to the prefab.
    static constexpr const char* RootName = "[IdleResourceMiningResultNotificationView_Root]";
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Meta::IdleResourceMining::Pools
