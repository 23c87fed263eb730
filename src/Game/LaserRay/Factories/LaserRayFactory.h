#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

namespace Game::LaserRay::View {
class LaserRayView;
}  // namespace Game::LaserRay::View

namespace Game::LaserRay::Pools {
class LaserRayPool;
}  // namespace Game::LaserRay::Pools

namespace Game::LaserRay::Factories {

/// Hands out laser ray shots from the pool and takes them back.
class LaserRayFactory final : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    static constexpr int WarmUpCount = 2;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::LaserRayPool>>;
    explicit LaserRayFactory(std::shared_ptr<Pools::LaserRayPool> pool);

    View::LaserRayView* Create();
    /// A pool already gone (the scene is ending) leaves the view switched off instead.
    void Return(View::LaserRayView* view);

    void Initialize() override { WarmUp(); }
    /// Preloads a few shots over frames, not awaited.
    void WarmUp();

private:
    std::shared_ptr<Pools::LaserRayPool> _pool;
};

}  // namespace Game::LaserRay::Factories
