#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// The second talent, bought with the core's resource: the same walk through the
/// Talents button and the tree, with its own quests and dialogues. Durations in seconds.
class UpgradeDroneTutorialConfig : public TutorialConfig {
public:
    /// The node to click and buy.
    std::string TalentToOpenId;
    /// Base-quest ids: one started before the walk, one after the purchase.
    std::string DroneQuestId;
    std::string PlanetologyQuestId;
    /// The hand's fade-in at the Talents button.
    float TutorialClickFadeDuration = 0.25f;
    /// The shade's fade-in at the Talents button, and the wait after it.
    float TalentMechanicButtonHighlightDuration = 0.75f;
    float TalentNodeClickDelay = 0.75f;
    /// Where the node sits when the tree centres on it.
    engine::Vector2 TalentNodeCenterOffset{0.f, -250.f};
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> CoreResourceExplanationDialogue;
    /// The hand's fade-in at the node.
    float ClickAnimationFadeDuration = 0.25f;
    float BuyButtonClickAnimationDelay = 0.75f;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> CoreResourceRequirementsDialogue;
    /// Before the hand points at the window's exit.
    float ClickOnExitTimer = 2.5f;
};

}  // namespace Meta::Tutorials::Configs
