#pragma once

#include "Game/Blocks/View/BlockPart.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"

namespace Game::Blocks::View {

/// The planet's core: a block part with an idle effect and no stage display; the core
/// damage system drives how it looks under damage.
class CorePart final : public BlockPart {
public:
    engine::Handle<engine::ParticleSystem> coreIdleVfx;

    void Kill(const Configs::BlockConfig& config) override;
    void Damage(float hpPart, int stageIndex) override;
    int ColliderRole() const override { return CoreColliderRole; }
};

}  // namespace Game::Blocks::View
