#pragma once

#include <string>
#include <vector>

namespace Meta::Quests::Data {

/// The text arguments of a progress report (an item, talent or planet id).
struct StringArrayArguments {
    std::vector<std::string> Values;
};

}  // namespace Meta::Quests::Data
