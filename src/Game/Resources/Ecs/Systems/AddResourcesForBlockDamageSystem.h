#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Ecs {
class MainAspect;
}
namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}

namespace Game::Resources::Ecs::Systems {

/// Each damaged block yields its share of `resourcesForDamage` for the health the hit
/// takes (damage beyond the health left counts for nothing), as one intake.
class AddResourcesForBlockDamageSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, const Blocks::Providers::BlocksConfigsProvider&>;
    AddResourcesForBlockDamageSystem(::Ecs::MainAspect& aspect, const Blocks::Providers::BlocksConfigsProvider& blocks)
        : _aspect(aspect), _blocks(blocks) {}

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    const Blocks::Providers::BlocksConfigsProvider& _blocks;
};

}  // namespace Game::Resources::Ecs::Systems
