#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Player::View {

/// The drill's glow: heats up with the rate of recent contacts, holds for a moment
/// after the last one, then cools down. Drives "_Intensity" of the glow's material.
class DrillGlow final : public engine::Component {
public:
    static constexpr const char* IntensityProperty = "_Intensity";

    /// Editor data.
    engine::Handle<engine::SpriteRenderer> glowRenderer;
    int maxActionsPerSecond = 10;
    float heatingSpeed = 3.f;
    float coolingSpeed = 6.f;
    float cooldownTime = 0.5f;

    /// A contact of the drill: `affected` ones heat the glow, the others start the cooling.
    void MakeAction(bool affected);

    float CurrentIntensity() const { return _currentIntensity; }
    bool IsCoolingDown() const { return _isCoolingDown; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> _glowMaterial;
    std::vector<double> _actionTimestamps;
    float _currentIntensity = 0.f;
    bool _isCoolingDown = false;
    double _cooldownStartTime = -1.0;
};

}  // namespace Game::Player::View
