#pragma once

#include <cstdint>
#include <string>

namespace Meta::Tutorials::Configs {

/// A resource and the count of it a tutorial needs in the inventory.
struct ResourceCondition {
    std::string Resource;
    int32_t Amount = 0;
};

}  // namespace Meta::Tutorials::Configs
