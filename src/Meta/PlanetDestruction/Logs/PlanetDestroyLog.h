/*
 * A log category for planet destruction that is always enabled and puts a fixed bracketed prefix
 * on its messages.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::PlanetDestruction::Logs {

class PlanetDestroyLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    // The same words as in Tag(), but a separate literal without brackets.
    static constexpr std::string_view Channel = "PLANET DESTROY";
    std::string_view Tag() const override { return "[PLANET DESTROY]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::PlanetDestruction::Logs
