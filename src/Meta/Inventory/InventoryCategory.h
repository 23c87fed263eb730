#pragma once

#include <cstdint>

namespace Meta::Inventory {

/// The inventory window's tabs; stored as numbers in the view configuration.
enum class InventoryCategory : int32_t { Default = 0, Crafting = 1, Melting = 2 };

}  // namespace Meta::Inventory
