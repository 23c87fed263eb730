#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

namespace Game::Rockets::View {
class RocketView;
}  // namespace Game::Rockets::View

namespace Game::Rockets::Pools {
class RocketViewPool;
}  // namespace Game::Rockets::Pools

namespace Game::Rockets::Factories {

/// Hands out rockets from the pool and takes them back.
class RocketsFactory final : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    static constexpr int WarmUpCount = 6;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::RocketViewPool>>;
    explicit RocketsFactory(std::shared_ptr<Pools::RocketViewPool> pool);

    View::RocketView* Create();
    /// A pool already gone (the scene is ending) leaves the view switched off instead.
    void Return(View::RocketView* view);

    void Initialize() override { WarmUp(); }
    /// Preloads a few views over frames, not awaited.
    void WarmUp();

private:
    std::shared_ptr<Pools::RocketViewPool> _pool;
};

}  // namespace Game::Rockets::Factories
