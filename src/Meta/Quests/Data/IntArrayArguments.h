#pragma once

#include <cstdint>
#include <vector>

namespace Meta::Quests::Data {

/// The whole-number arguments of a progress report (a module category or type id).
struct IntArrayArguments {
    std::vector<int32_t> Values;
};

}  // namespace Meta::Quests::Data
