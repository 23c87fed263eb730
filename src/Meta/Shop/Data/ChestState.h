#pragma once

#include <cstdint>

namespace Meta::Shop::Data {

/// What a chest card's main button does.
enum class ChestState : int32_t { OpenFree = 0, OpenRV = 1, OpenForHard = 2, RVCooldown = 3 };

}  // namespace Meta::Shop::Data
