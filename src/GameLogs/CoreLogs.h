/*
 * Defines an enabled log channel; its tag ends in a space because GameDebug joins tag and message
 * directly.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace GameLogs {

class CoreLogs final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "CoreLogs";

    std::string_view Tag() const override { return "[CORE LOG] "; }
    bool IsEnabled() const override { return true; }
};

}  // namespace GameLogs
