/*
 * Turns the config tree into tab lists, keeping the file's order of tabs and items.
 */
#include "Meta/Inventory/Configs/InventoryViewConfigReader.h"

#include "Infrastructure/Configs/ConfigNode.h"

namespace Meta::Inventory::Configs {

using Infrastructure::Configs::ConfigNode;

InventoryViewConfig InventoryViewConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

InventoryViewConfig InventoryViewConfigReader::Read(const ConfigNode& root) {
    // Keys outside the list are rejected, so a misspelt one is noticed; notes is allowed but not
    // read.
    root.RejectUnknown({"notes", "categoryViewConfigs"});
    InventoryViewConfig config;
    for (const auto& node : root["categoryViewConfigs"].Items()) {
        node.RejectUnknown({"InventoryCategory", "ItemIds"});
        InventoryCategoryViewConfig category;
        const int32_t value = node["InventoryCategory"].Int();
        // Checked before the cast, which does no check itself: 2 becomes Melting, 3 goes to Fail.
        if (value < 0 || value > 2) node["InventoryCategory"].Fail("must be 0 (Default), 1 (Crafting) or 2 (Melting)");
        category.InventoryCategory = static_cast<InventoryCategory>(value);
        for (const auto& id : node["ItemIds"].Items()) category.ItemIds.push_back(id.String());
        // Repeated categories are not merged; each node adds its own entry.
        config.categoryViewConfigs.push_back(std::move(category));
    }
    return config;
}

}  // namespace Meta::Inventory::Configs
