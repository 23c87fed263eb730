#pragma once

#include "platform/engine/Sprite.h"

#include <memory>

namespace Meta::RecipeExecution::Data {

/// An item's icon with a count beside it.
struct ResourceWithValueViewData {
    std::shared_ptr<engine::Sprite> Icon;
    double Value = 0;
};

}  // namespace Meta::RecipeExecution::Data
