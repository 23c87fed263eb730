/*
 * Names the channel and tag of dialogue log messages; IsEnabled answers true without a condition,
 * so nothing is muted here.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Dialogues::Logs {

class DialogueLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "DialogueLog";

    std::string_view Tag() const override { return "[DIALOGUE]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Dialogues::Logs
