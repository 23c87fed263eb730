#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

namespace Game::Orbs::View {
class OrbView;
}  // namespace Game::Orbs::View

namespace Game::Orbs::Pools {
class OrbViewPool;
}  // namespace Game::Orbs::Pools

namespace Game::Orbs::Factories {

/// Hands out orbs from the pool and takes them back.
class OrbViewFactory final : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    static constexpr int WarmUpCount = 6;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::OrbViewPool>>;
    explicit OrbViewFactory(std::shared_ptr<Pools::OrbViewPool> pool);

    View::OrbView* Create();
    /// A pool already gone (the scene is ending) leaves the view switched off instead.
    void Return(View::OrbView* view);

    void Initialize() override { WarmUp(); }
    /// Preloads a few views over frames, not awaited.
    void WarmUp();

private:
    std::shared_ptr<Pools::OrbViewPool> _pool;
};

}  // namespace Game::Orbs::Factories
