#pragma once

#include <memory>

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}

namespace Game::FX {
class VfxFactory;
}

namespace ecs {
class World;
}

namespace Game::Damage::Ecs::Systems {

/// Destroys every block asked for this frame: the announcer at most once per
/// interval, the block part's own destruction, then the block's entity.
class DestroyBlockSystem final : public ecs::IRunSystem {
public:
    using Inject =
        ecs::Inject<::Ecs::MainAspect&, ecs::World&, std::shared_ptr<Blocks::Providers::BlocksConfigsProvider>,
                    std::shared_ptr<FX::VfxFactory>>;
    DestroyBlockSystem(::Ecs::MainAspect& aspect, ecs::World& world,
                       std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocksConfigs,
                       std::shared_ptr<FX::VfxFactory> vfx)
        : _aspect(aspect), _world(world), _blocksConfigs(std::move(blocksConfigs)), _vfx(std::move(vfx)) {}

    void Run() override;

private:
    void TryShowAnnouncer();

    ::Ecs::MainAspect& _aspect;
    ecs::World& _world;
    std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> _blocksConfigs;
    std::shared_ptr<FX::VfxFactory> _vfx;
};

}  // namespace Game::Damage::Ecs::Systems
