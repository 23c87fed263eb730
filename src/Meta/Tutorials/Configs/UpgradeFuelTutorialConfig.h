#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Tutorials::Configs {

/// The first talent: base missions start, the Talents button unlocks, and the player
/// buys one node, sees the whole tree and leaves the window. Durations in seconds.
class UpgradeFuelTutorialConfig : public TutorialConfig {
public:
    /// The node to click and buy.
    std::string TalentToOpenId;
    /// Topped up to RequiredResourceAmount before the purchase.
    std::string RequiredResourceId;
    int32_t RequiredResourceAmount = 0;
    /// Base-quest ids started by the first step.
    std::vector<std::string> Quests;
    float ClickAnimationFadeInDuration = 0.25f;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> TalentMechanicDialogue;
    float TalentButtonClickAnimationDelay = 0.75f;
    /// The shade's fade-in at the node, and the wait after it.
    float TalentNodeShadeDuration = 0.75f;
    float TalentNodeClickAnimationDelay = 2.f;
    /// Where the node sits when the tree centres on it.
    engine::Vector2 TalentNodeCenterOffset{0.f, -250.f};
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> TalentTreeDialogue;
    float ZoomDelay = 0.5f;
    float ZoomScale = 0.4f;
    float ZoomDuration = 3.f;
    float ResetDelay = 0.5f;
    float ResetDuration = 0.5f;
    /// Before the hand points at the window's exit.
    float ClickOnExitTimer = 2.5f;
};

}  // namespace Meta::Tutorials::Configs
