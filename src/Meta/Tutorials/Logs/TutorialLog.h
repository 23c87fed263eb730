/*
 * Gives tutorial log entries a fixed tag and channel; they are enabled by a constant, with no
 * switch at run time.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Tutorials::Logs {

class TutorialLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "TutorialLog";

    std::string_view Tag() const override { return "[TUTORIAL]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Tutorials::Logs
