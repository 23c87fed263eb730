/*
 * Sets the pool type, names and warm-up numbers of the shared view factory for orbs.
 * CreateOrbsSystem rents from it, and an orb's end callback returns the view to it.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Weapons/Factories/PooledViewFactory.h"

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::Orbs::View {
class OrbView;
}  // namespace Game::Orbs::View

namespace Game::Orbs::Pools {
// Only declared here; OrbViewFactory.cpp includes the full type and instantiates the base's
// members.
class OrbViewPool;
}  // namespace Game::Orbs::Pools

namespace Game::Orbs::Factories {

/// Hands out orbs from the pool and takes them back.
class OrbViewFactory final : public Weapons::Factories::PooledViewFactory<View::OrbView, Pools::OrbViewPool> {
public:
    // Static, so usable before the base is constructed.
    static constexpr int WarmUpCount = 6;
    static constexpr int WarmUpPerFrame = 1;

    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Pools::OrbViewPool>>;
    explicit OrbViewFactory(std::shared_ptr<Pools::OrbViewPool> pool)
        : PooledViewFactory(std::move(pool), "OrbViewFactory", "Orbs", WarmUpCount, WarmUpPerFrame) {}
};

}  // namespace Game::Orbs::Factories
