#pragma once

#include <cstdint>

namespace Game::FlyCoins::Data {

/// What a flying icon carries. Stored as numbers: never renumber.
enum class FlyResourceType : std::int32_t {
    Base = 0,  // a resource icon
    Soft = 1,  // coins
    Hard = 2,  // hard currency
};

}  // namespace Game::FlyCoins::Data
