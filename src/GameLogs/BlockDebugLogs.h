#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace GameLogs {

// Off by default: it writes a line for every destroyed block.
class BlockDebugLogs final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "BlockDebugLogs";

    std::string_view Tag() const override { return "[BLOCK DEBUG LOG] "; }
    bool IsEnabled() const override { return false; }
};

}  // namespace GameLogs
