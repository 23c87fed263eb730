#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Inventory::View {

/// The inventory popup built in code: feature tabs, three category tabs over their
/// resource panels, and the sale widget.
class InventoryWindowTemplate {
public:
    static constexpr const char* Path = "windows/inventory_window";
    /// Resource slots per panel.
    static constexpr int SlotsPerPanel = 9;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Inventory::View
