#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// Flies the map camera to a planet, talks about it and waits until the player opens it
/// in its popup.
class UnlockNewPlanetTutorialConfig : public TutorialConfig {
public:
    /// The planet to focus and open.
    std::string PlanetId;
    /// The base mission started first (its id).
    std::string UnlockNewPlanetQuest;
    /// Pointer fade-in at the planet, seconds.
    float TutorialClickFadeDuration = 0.25f;
    /// Where the map camera's transform moves to (world).
    engine::Vector3 CameraFinalPosition;
    float CameraMoveDuration = 1.f;
    /// The planet view's scale while focused.
    float FocusedPlanetScale = 1.5f;
    float PlanetScaleDuration = 0.5f;
    /// Uniform local scale of the highlight quad under the planet view.
    float PlanetHighlightSize = 150.f;
    /// Shade fade-in and the wait at the planet before the dialogue, seconds.
    float PlanetHighlightDuration = 0.5f;
    /// Wait before the pointer, seconds.
    float PlanetClickDelay = 0.5f;
    /// Local position of the highlight quad under the planet view.
    engine::Vector3 PlanetHighlightOffset;
    /// The pointer's place relative to the planet view's position (world).
    engine::Vector3 PlanetClickAnimationOffset;
    /// The touch hole over the planet in the dialogue window (x and y are used).
    engine::Vector3 PlanetRaycastHoleSize{300.f, 300.f, 300.f};
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> UnlockNewPlanetDialog;
};

}  // namespace Meta::Tutorials::Configs
