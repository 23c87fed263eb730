/*
 * Lets callers recolour, re-skin, start and stop one particle system through a handle that is
 * looked up again on each call, so a missing system turns the calls into no-ops. PlayVfx and
 * StopVfx share a flag that makes repeated calls harmless, while FireVfx bypasses it.
 */
#include "Game/FX/View/ChangeableColorVfx.h"

#include "platform/engine/GameObject.h"

namespace Game::FX::View {

void ChangeableColorVfx::Awake() {
    if (!vfx) vfx = GetGameObject()->GetComponent<engine::ParticleSystem>();
    _vfxRenderer = vfx;
}

void ChangeableColorVfx::SetupColors(const std::vector<engine::Color>& gradient) {
    if (engine::ParticleSystem* system = vfx.Get()) system->Main().startColorGradient = gradient;
}

void ChangeableColorVfx::SetupMaterial(std::shared_ptr<engine::Material> material) {
    // Set up before it woke (added to a live object), the renderer is not fetched yet.
    if (!_vfxRenderer) _vfxRenderer = vfx;
    if (engine::ParticleSystem* renderer = _vfxRenderer.Get()) renderer->SetSharedMaterial(std::move(material));
}

void ChangeableColorVfx::PlayVfx() {
    if (_vfxPlaying) return;
    if (engine::ParticleSystem* system = vfx.Get()) system->Play();
    // The flag records the request, not the system's state: it is set even without a system, and
    // stays set until StopVfx.
    _vfxPlaying = true;
}

void ChangeableColorVfx::StopVfx() {
    if (!_vfxPlaying) return;
    if (engine::ParticleSystem* system = vfx.Get()) system->Stop();
    _vfxPlaying = false;
}

void ChangeableColorVfx::FireVfx() {
    if (engine::ParticleSystem* system = vfx.Get()) system->Play();
}

}  // namespace Game::FX::View
