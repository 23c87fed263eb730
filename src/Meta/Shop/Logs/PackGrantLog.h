/*
 * Gives the pack grant its log channel and tag; IsEnabled is constant, so there is no switch to
 * silence it.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Shop::Logs {

/// The pack grant's lines.
class PackGrantLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "PackGrantLog";

    std::string_view Tag() const override { return "[PACK GRANT] "; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Shop::Logs
