#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::LaserRay::View {

/// Shows a sprite only while a particle system plays, so a look made of both starts
/// and stops as one effect.
class ParticlePlayingSprite final : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> particles;
    engine::Handle<engine::SpriteRenderer> sprite;

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() {
        if (auto* renderer = sprite.Get()) renderer->SetEnabled(particles && particles->IsPlaying());
    }
};

}  // namespace Game::LaserRay::View
