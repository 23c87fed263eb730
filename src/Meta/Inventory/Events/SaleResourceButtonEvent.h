#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::Inventory::Events {

/// The sale button was clicked for the amount and price the widget shows.
class SaleResourceButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    SaleResourceButtonEvent(std::string itemId, double countToSale, double costForSaleCount)
        : ItemId(std::move(itemId)), CountToSale(countToSale), CostForSaleCount(costForSaleCount) {}
    std::string ItemId;
    double CountToSale;
    double CostForSaleCount;
};

}  // namespace Meta::Inventory::Events
