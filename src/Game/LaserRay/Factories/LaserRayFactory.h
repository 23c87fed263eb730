/*
 * Configures the shared pooled-view factory for laser ray shots, supplying the pool, the names and
 * the warm-up numbers. A finished shot comes back through Return, which LaserRayView calls at the
 * end of DestroyWithVfx. View and pool are only declared here; LaserRayFactory.cpp includes both
 * and instantiates the base's members.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Weapons/Factories/PooledViewFactory.h"

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::LaserRay::View {
class LaserRayView;
}  // namespace Game::LaserRay::View

namespace Game::LaserRay::Pools {
class LaserRayPool;
}  // namespace Game::LaserRay::Pools

namespace Game::LaserRay::Factories {

/// Hands out laser ray shots from the pool and takes them back.
class LaserRayFactory final : public Weapons::Factories::PooledViewFactory<View::LaserRayView, Pools::LaserRayPool> {
public:
    static constexpr int WarmUpCount = 2;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::LaserRayPool>>;
    explicit LaserRayFactory(std::shared_ptr<Pools::LaserRayPool> pool)
        : PooledViewFactory(std::move(pool), "LaserRayFactory", "LaserRay", WarmUpCount, WarmUpPerFrame) {}
};

}  // namespace Game::LaserRay::Factories
