#pragma once

#include <string>

namespace Meta::Talents::Configs {

/// One resource line of a level's price.
struct TalentPriceData {
    std::string itemId;
    double count = 0;
};

}  // namespace Meta::Talents::Configs
