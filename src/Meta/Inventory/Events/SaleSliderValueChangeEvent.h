#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>

namespace Meta::Inventory::Events {

/// The sale slider moved; one event object is reused by the widget.
class SaleSliderValueChangeEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    std::string ItemId;
    float Value = 0;
};

}  // namespace Meta::Inventory::Events
