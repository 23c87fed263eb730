/*
 * Supplies the tag, the channel name and a constant enabled answer that make up the log category
 * for chests.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Chests::Logs {

class ChestLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "ChestLog";

    std::string_view Tag() const override { return "[CHESTS]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Chests::Logs
