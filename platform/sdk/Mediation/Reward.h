#pragma once

#include <string>

namespace sdk {

/// The reward a rewarded ad grants.
struct Reward {
    std::string Label;
    int Amount = 0;
};

}  // namespace sdk
