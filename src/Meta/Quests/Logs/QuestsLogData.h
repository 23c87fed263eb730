#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Quests::Logs {

/// The channel of quests and missions.
class QuestsLogData final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "QuestsLogData";

    std::string_view Tag() const override { return "[QUESTS]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Quests::Logs
