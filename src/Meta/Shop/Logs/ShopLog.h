/*
 * Gives the shop its log channel and tag; IsEnabled is constant, so the channel stays on.
 */
#pragma once

#include "GameLogs/ILogData.h"

#include <string_view>

namespace Meta::Shop::Logs {

class ShopLog final : public Meta::RecipeExecution::Logs::ILogData {
public:
    static constexpr std::string_view Channel = "ShopLog";

    std::string_view Tag() const override { return "[SHOP]"; }
    bool IsEnabled() const override { return true; }
};

}  // namespace Meta::Shop::Logs
