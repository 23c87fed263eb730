#pragma once

#include <string>

namespace Meta::RecipeExecution::Configs {

/// A resource of the items database and an amount of it.
struct ResourceWithValue {
    std::string itemId;
    double value = 0;
};

}  // namespace Meta::RecipeExecution::Configs
