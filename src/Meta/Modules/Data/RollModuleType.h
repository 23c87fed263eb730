#pragma once

#include <cstdint>

namespace Meta::Modules::Data {

// Values are stored in data assets; never renumber.
enum class RollModuleType : int32_t {
    BaseRoll = 0,
    RollX10 = 1,
    RollCommon = 2,
    RollRare = 3,
    RollEpic = 4,
    RollLegendary = 5,
    RollLegendaryS = 6,
};

}  // namespace Meta::Modules::Data
