/*
 * Polls the particle system each frame and plays the clip when it is first seen running, then
 * stays idle until the component is enabled again.
 */
#include "Game/FX/View/LegacyAnimationFX.h"

#include "platform/engine/GameObject.h"

namespace Game::FX::View {

void LegacyAnimationFX::Awake() {
    if (!animation) animation = GetGameObject()->GetComponent<engine::Animator>();
    if (!particleSystem) particleSystem = GetGameObject()->GetComponent<engine::ParticleSystem>();
}

void LegacyAnimationFX::Update() {
    if (_isPlaying) return;
    const engine::ParticleSystem* particles = particleSystem.Get();
    if (!particles || !particles->IsPlaying()) return;
    if (engine::Animator* animator = animation.Get()) animator->Play(clip);
    // Set even without an animator, which ends the polling for this play.
    _isPlaying = true;
}

}  // namespace Game::FX::View
