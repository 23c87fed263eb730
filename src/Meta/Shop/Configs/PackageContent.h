#pragma once

#include <cstdint>
#include <string>

namespace Meta::Shop::Configs {

/// One line of a pack: what it grants and how much (a module line's amount is its level).
struct PackageContent {
    std::string type;
    int32_t amount = 0;
};

}  // namespace Meta::Shop::Configs
