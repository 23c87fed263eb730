/*
 * Fits the shared pooled-view factory to rockets by supplying the pool, the names and the warm-up
 * figures; handing out and taking back are inherited.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Weapons/Factories/PooledViewFactory.h"

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::Rockets::View {
// A forward declaration is enough here because RocketsFactory.cpp, which includes the full view
// and pool types, instantiates the base's members.
class RocketView;
}  // namespace Game::Rockets::View

namespace Game::Rockets::Pools {
class RocketViewPool;
}  // namespace Game::Rockets::Pools

namespace Game::Rockets::Factories {

/// Hands out rockets from the pool and takes them back.
class RocketsFactory final : public Weapons::Factories::PooledViewFactory<View::RocketView, Pools::RocketViewPool> {
public:
    static constexpr int WarmUpCount = 6;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::RocketViewPool>>;
    explicit RocketsFactory(std::shared_ptr<Pools::RocketViewPool> pool)
        : PooledViewFactory(std::move(pool), "RocketsFactory", "Rockets", WarmUpCount, WarmUpPerFrame) {}
};

}  // namespace Game::Rockets::Factories
