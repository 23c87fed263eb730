/*
 * Supplies the tag for the booster services' log lines and reports that log as enabled.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::MultiplierBoosters::Logs {

class MultiplierBoostersLogData final : public Meta::RecipeExecution::Logs::ILogData {
public:
    std::string_view Tag() const override { return "[MULTIPLIER BOOSTERS]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::MultiplierBoosters::Logs
