#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <string>

namespace Meta::Inventory::Data {

/// What the sale widget offers: how many of an item and for how many coins.
struct ResourceSaleWidgetInfo {
    std::string ItemId;
    std::shared_ptr<engine::Sprite> ItemIcon;
    double CountToSale = 0;
    double CostForSaleCount = 0;
    float SliderValue = 0;
};

}  // namespace Meta::Inventory::Data
