#pragma once

#include "Meta/Dialogues/Configs/DialogueStep.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Meta::Dialogues::Configs {

/// A scripted conversation: its phrases in order and how high its box sits.
struct DialogueConfig {
    /// Share of the screen's height taken off above the box (0.5: the box's top at the middle).
    float LiftPercent = 0.5f;
    /// At least one.
    std::vector<DialogueStep> Steps;
};

/// Dialogues listed by key, for assets that name several.
using DialogueConfigMap = std::map<std::string, std::shared_ptr<const DialogueConfig>>;

}  // namespace Meta::Dialogues::Configs
