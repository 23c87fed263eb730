/*
 * Gives shuttle log messages their tag and keeps them switched on, with no condition to turn them
 * off.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Shuttles::Logs {

class ShuttleLogData final : public Meta::RecipeExecution::Logs::ILogData {
public:
    std::string_view Tag() const override { return "[SHUTTLES]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Shuttles::Logs
