/*
 * Fixes the shared object pool to map markers, adding only a root name.
 */
#pragma once

#include "Meta/Shuttles/View/ShuttleProgressView.h"
#include "Utils/Pools/BaseObjectPool.h"

namespace Meta::Shuttles::Pools {

/// Map markers, copied from ShuttlesConfig::shuttleProgressViewPrefab.
class ShuttleProgressViewPool final : public Utils::Pools::BaseObjectPool<View::ShuttleProgressView> {
public:
    // GlobalMapShuttlesInstaller gives this name to the object it sets as parent.
    static constexpr const char* ShuttleProgressViewPoolRootName = "[ShuttleProgressViewPool_Root]";
    using BaseObjectPool::BaseObjectPool;
};

}  // namespace Meta::Shuttles::Pools
