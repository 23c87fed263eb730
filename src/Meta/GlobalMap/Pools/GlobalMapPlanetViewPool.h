#pragma once

#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "Utils/Pools/BaseObjectPool.h"

#include <memory>

namespace Meta::GlobalMap::Pools {

/// Copies of the planet view template, parked under "GlobalMapPlanetViewPool_Root".
class GlobalMapPlanetViewPool final : public Utils::Pools::BaseObjectPool<View::GlobalMapPlanetView> {
public:
    static constexpr const char* RootName = "GlobalMapPlanetViewPool_Root";

    explicit GlobalMapPlanetViewPool(std::shared_ptr<engine::Prefab> prefab) : BaseObjectPool(std::move(prefab)) {}
};

}  // namespace Meta::GlobalMap::Pools
