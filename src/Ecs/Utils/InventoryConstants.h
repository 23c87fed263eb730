#pragma once

namespace Ecs::Utils {

/// Inventory categories that several features share.
struct InventoryConstants {
    /// Mined resources.
    static constexpr const char* GameResources = "PlayerResources";
    /// The tally of added resources that events read.
    static constexpr const char* TotalCraftedResourcesForEvents = "CraftedResourcesForEvents";
};

}  // namespace Ecs::Utils
