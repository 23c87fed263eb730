/*
 * Gives log output a fixed tag and reports itself as enabled on every call, keeping no state.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::RecipeExecution::Logs {

class RecipeExecutionLogs final : public ILogData {
public:
    std::string_view Tag() const override { return "[RECIPE EXECUTION]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::RecipeExecution::Logs
