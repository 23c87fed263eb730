/*
 * Gives rank messages their own channel and tag, and reports itself as enabled on every call.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Ranks::Logs {

class RankLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "RankLog";

    std::string_view Tag() const override { return "[RANK]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Ranks::Logs
