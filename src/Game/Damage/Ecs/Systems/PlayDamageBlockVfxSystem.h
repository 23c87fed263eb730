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

namespace Game::Damage::Ecs::Systems {

/// Plays each damaged block's damage effect (or the talent's replacement) at
/// the block, turned toward the ship, before the damage is applied.
class PlayDamageBlockVfxSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Blocks::Providers::BlocksConfigsProvider>,
                               std::shared_ptr<FX::VfxFactory>>;
    PlayDamageBlockVfxSystem(::Ecs::MainAspect& aspect,
                             std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocksConfigs,
                             std::shared_ptr<FX::VfxFactory> vfx)
        : _aspect(aspect), _blocksConfigs(std::move(blocksConfigs)), _vfx(std::move(vfx)) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> _blocksConfigs;
    std::shared_ptr<FX::VfxFactory> _vfx;
};

}  // namespace Game::Damage::Ecs::Systems
