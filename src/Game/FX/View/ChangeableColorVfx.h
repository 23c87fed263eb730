#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/math/Color.h"

#include <memory>
#include <vector>

namespace Game::FX::View {

/// On effect templates whose colours are chosen per play.
class ChangeableColorVfx : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> vfx;

    /// The gradient's colours become the start colour, drawn at random per particle.
    void SetupColors(const std::vector<engine::Color>& gradient);
    void SetupMaterial(std::shared_ptr<engine::Material> material);
    /// Plays unless this component already started it.
    void PlayVfx();
    /// Stops only what this component started.
    void StopVfx();
    /// Plays whatever the flag says, and leaves it alone.
    void FireVfx();
    bool IsVfxPlaying() const { return _vfxPlaying; }

protected:
    void Awake() override;

private:
    bool _vfxPlaying = false;
    // The particle system is its own renderer.
    engine::Handle<engine::ParticleSystem> _vfxRenderer;
};

}  // namespace Game::FX::View
