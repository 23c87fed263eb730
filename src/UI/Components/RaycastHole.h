#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/IRaycastFilter.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace UI::Components {

/// Lets touches through chosen rectangles of a full-screen blocker: a point inside a
/// hole cannot hit the object, so it reaches what lies below.
class RaycastHole : public engine::Component, public engine::ui::IRaycastFilter {
public:
    /// Destroyed rectangles are skipped.
    std::vector<engine::Handle<engine::ui::RectTransform>> Holes;

    /// False inside any hole, on its edge included; true elsewhere.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
    /// Appends the rectangle unless it is already there (or null).
    void Add(engine::ui::RectTransform* rect);
    void Clear() { Holes.clear(); }
};

}  // namespace UI::Components
