/*
 * Defines a log channel that is enabled in code, leaving the `--log` switch to decide whether its
 * lines appear.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace GameLogs {

class BaseLogs final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "BaseLogs";

    std::string_view Tag() const override { return "[BASE LOG] "; }
    bool IsEnabled() const override { return true; }
};

}  // namespace GameLogs
