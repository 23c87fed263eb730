#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::MetaInput::Logs {

/// Off: every pointer frame would write a line.
class MetaInputLogs final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "META INPUT LOG";
    std::string_view Tag() const override { return "[META INPUT LOG] "; }
    bool IsEnabled() const override { return false; }
};

}  // namespace Meta::MetaInput::Logs
