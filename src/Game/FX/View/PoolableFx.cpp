/*
 * Plays and stops a whole effect, meaning the root particle system and those below it. The list is
 * gathered anew on each call, so children added later take part, and an empty handle gives an
 * empty list.
 */
#include "Game/FX/View/PoolableFx.h"

#include "platform/engine/GameObject.h"

#include <vector>

namespace Game::FX::View {

namespace {

std::vector<engine::ParticleSystem*> Systems(engine::ParticleSystem* root) {
    std::vector<engine::ParticleSystem*> all;
    if (root) all = root->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    return all;
}

}  // namespace

void PoolableFx::Reset() { vfx = GetGameObject()->GetComponent<engine::ParticleSystem>(); }

void PoolableFx::Awake() {
    if (!vfx) Reset();
}

void PoolableFx::Play() {
    for (engine::ParticleSystem* system : Systems(vfx.Get())) system->Play();
}

void PoolableFx::Stop() {
    for (engine::ParticleSystem* system : Systems(vfx.Get())) system->Stop();
}

void PoolableFx::OnDisable() {
    // Passes true, unlike Stop, so that live particles do not linger into the next rent.
    for (engine::ParticleSystem* system : Systems(vfx.Get())) system->Stop(true);
}

}  // namespace Game::FX::View
