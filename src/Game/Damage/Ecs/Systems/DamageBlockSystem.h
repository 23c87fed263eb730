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

namespace Game::Damage::Ecs::Systems {

/// Applies this frame's damage to each block: health down (unclamped), the
/// damage view moved to its stage, one vibration request, destruction asked for
/// at 0 or below, and the drill's contact reaction when the hit asked for it.
class DamageBlockSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Blocks::Providers::BlocksConfigsProvider>>;
    DamageBlockSystem(::Ecs::MainAspect& aspect,
                      std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocksConfigs)
        : _aspect(aspect), _blocksConfigs(std::move(blocksConfigs)) {}

    /// Damage stages the block views show.
    static constexpr int StagesCount = 4;
    /// n − 1 at 0 health or below, otherwise floor((1 − h / M) × (n − 1)), kept
    /// within 0..n − 1 (health above its maximum, or no maximum at all).
    static int CalculateStageIndex(float health, float maxHealth, int stagesCount);

    void Run() override;

private:
    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> _blocksConfigs;
};

}  // namespace Game::Damage::Ecs::Systems
