#pragma once

#include "Meta/GlobalMap/Pools/GlobalMapPlanetViewPool.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::GlobalMap::Factories {

/// Hands out planet views from their pool; warms the pool up over the first frames.
class GlobalMapPlanetViewFactory final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr int PreloadCount = 10;
    static constexpr int PreloadPerFrame = 1;

    using Inject = di::Args<std::shared_ptr<Pools::GlobalMapPlanetViewPool>>;
    explicit GlobalMapPlanetViewFactory(std::shared_ptr<Pools::GlobalMapPlanetViewPool> pool);

    /// Starts the warm-up without waiting for it.
    void Initialize() override;

    View::GlobalMapPlanetView* CreateView();
    /// A pool already gone leaves the view switched off instead.
    void ReturnViewToPool(View::GlobalMapPlanetView* view);

private:
    std::shared_ptr<Pools::GlobalMapPlanetViewPool> _pool;
};

}  // namespace Meta::GlobalMap::Factories
