/*
 * Marks log entries with the idle-mining tag and keeps them switched on; `GetPlanetData` names it
 * as the type argument of `LogError`.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::IdleResourceMining::Logs {

class IdleResourceMiningLogData final : public Meta::RecipeExecution::Logs::ILogData {
public:
    std::string_view Tag() const override { return "[IDLE MINING]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::IdleResourceMining::Logs
