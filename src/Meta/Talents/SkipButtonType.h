#pragma once

#include <cstdint>

namespace Meta::Talents {

/// Which offer the talents window makes for a level's missing resources.
enum class SkipButtonType : int32_t { None = 0, RewardVideo = 1, HardCurrency = 2 };

}  // namespace Meta::Talents
