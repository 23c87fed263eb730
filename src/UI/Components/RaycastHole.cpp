#include "UI/Components/RaycastHole.h"

#include <algorithm>

namespace UI::Components {

bool RaycastHole::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera*) const {
    // ScreenRect goes through the hole's own root canvas, so its camera is the one used.
    for (const auto& hole : Holes)
        if (const auto* rect = hole.Get(); rect && rect->ScreenRect().Contains(screenPoint)) return false;
    return true;
}

void RaycastHole::Add(engine::ui::RectTransform* rect) {
    if (!rect) return;
    if (std::any_of(Holes.begin(), Holes.end(), [rect](const auto& h) { return h.Get() == rect; })) return;
    Holes.emplace_back(rect);
}

}  // namespace UI::Components
