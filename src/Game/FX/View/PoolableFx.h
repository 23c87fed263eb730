#pragma once

#include "Utils/Pools/PoolableObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"

namespace Game::FX::View {

/// The component on every effect template: the particle system the factory plays and
/// how many copies are made when the run scene starts.
class PoolableFx : public Utils::Pools::PoolableObject {
public:
    engine::Handle<engine::ParticleSystem> vfx;
    int prewarmCount = 5;

    engine::ParticleSystem* VFX() const { return vfx.Get(); }
    int PrewarmCount() const { return prewarmCount; }

    /// Takes the particle system of the same object, as adding the component does.
    void Reset();
    /// Plays `vfx` and the particle systems under it, as one effect.
    void Play();
    /// Stops emitting everywhere; live particles fade out on their own.
    void Stop();

protected:
    void Awake() override;
    /// An idle instance shows nothing when it is rented again.
    void OnDisable() override;
};

}  // namespace Game::FX::View
