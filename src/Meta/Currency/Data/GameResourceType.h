#pragma once

#include <cstdint>

namespace Meta::Currency::Data {

// Values are stored in data assets and saves; never renumber.
enum class GameResourceType : int32_t {
    Coins = 0,
    Hard = 1,
    BattlePassPoints = 2,
};

}  // namespace Meta::Currency::Data
