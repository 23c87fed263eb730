#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

#include <string>

namespace UI::Components {

/// A labelled point drawn in the editor; nothing on a device.
class GizmoPoint : public engine::Component {
public:
    engine::Color gizmoColor{0.f, 0.f, 1.f, 1.f};
    float pointSize = 0.f;
    engine::Color labelColor{1.f, 1.f, 1.f, 1.f};
    std::string label;
};

}  // namespace UI::Components
