#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"

#include <string>

namespace Game::FX::View {

/// Starts a named animation clip together with a particle system: once per play, on the
/// first frame the particles run. Each rent of a pooled effect starts over.
class LegacyAnimationFX : public engine::Component {
public:
    /// Default to the animator and the particle system on the same object.
    engine::Handle<engine::Animator> animation;
    engine::Handle<engine::ParticleSystem> particleSystem;
    /// The animator state played as the clip.
    std::string clip;

    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void OnEnable() override { _isPlaying = false; }
    void Update() override;

private:
    bool _isPlaying = false;
};

}  // namespace Game::FX::View
