#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/math/Vector3.h"

namespace Meta::Tutorials::Configs {

/// The first run's guidance: until the ship nears the core the HUD is hidden, fuel and
/// gravity are off and a text hangs in the world.
class CoreGameplayTutorialConfig : public TutorialConfig {
public:
    /// Compared with the squared distance between ship and core.
    float ReachPlanetDistance = 7.3f;
    /// Seconds after a touch before the idle hint may return.
    float IdleAnimationCooldown = 0.5f;
    float HUDFadeDuration = 0.5f;
    engine::Vector3 InGameTextPosition;
    float InGameTextFadeDuration = 0.5f;
};

}  // namespace Meta::Tutorials::Configs
