#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Meta::Modules::View {

/// One drone parameter: its name and value.
class DroneParameterView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> valueText;
};

}  // namespace Meta::Modules::View
