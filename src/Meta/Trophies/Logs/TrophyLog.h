/*
 * Gives trophy log messages their channel and tag; the type is passed to the logger as a template
 * argument.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Trophies::Logs {

class TrophyLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "TrophyLog";

    std::string_view Tag() const override { return "[TROPHY]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Trophies::Logs
