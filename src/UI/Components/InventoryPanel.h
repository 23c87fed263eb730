#pragma once

#include "UI/Components/IInventoryResources.h"
#include "UI/Components/InventoryItemView.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace UI::Components {

/// A fixed set of inventory cells filled with the first resources; cells beyond the
/// number of resources are hidden.
class InventoryPanel : public engine::Component {
public:
    std::vector<engine::Handle<InventoryItemView>> items;

    void Construct(std::shared_ptr<const IInventoryResources> resources) { _resources = std::move(resources); }
    /// Fills the cells now (the panel also does it on its first frame).
    void SetupView();

protected:
    void Start() override { SetupView(); }

private:
    std::shared_ptr<const IInventoryResources> _resources;
};

}  // namespace UI::Components
