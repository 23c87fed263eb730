#pragma once

#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Inventory/View/InventoryWindowView.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/WaitWindowLoadStep.h"

namespace Meta::Tutorials::Steps {

/// Waits for the inventory window to open.
class WaitInventoryWindowLoadStep final
    : public WaitWindowLoadStep<Configs::TutorialConfig, Inventory::Presenters::InventoryWindowPresenter,
                                Inventory::View::InventoryWindowView> {
public:
    using WaitWindowLoadStep::WaitWindowLoadStep;
};

}  // namespace Meta::Tutorials::Steps
