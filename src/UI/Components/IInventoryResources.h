#pragma once

#include "platform/engine/Sprite.h"

#include <cstddef>
#include <memory>

namespace UI::Components {

/// What an inventory panel shows: the items database's resources, in order, with the
/// player's count of each. The lobby adapts its resources provider and items database
/// to this, so the panel needs neither to be built.
class IInventoryResources {
public:
    virtual ~IInventoryResources() = default;
    virtual std::size_t ResourceCount() const = 0;
    virtual std::shared_ptr<engine::Sprite> Icon(std::size_t index) const = 0;
    virtual double Count(std::size_t index) const = 0;
};

}  // namespace UI::Components
