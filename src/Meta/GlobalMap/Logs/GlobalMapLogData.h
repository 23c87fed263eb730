/*
 * Gives the map's log messages their tag; callers pass the type as the template argument of
 * GameDebug::LogError.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::GlobalMap::Logs {

class GlobalMapLogData final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "GLOBAL MAP";
    std::string_view Tag() const override { return "[GLOBAL MAP]: "; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::GlobalMap::Logs
