#pragma once

#include "UI/Components/DrawableBoundaries.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Meta::GlobalMap::View {

/// The box the map camera stays in.
class GlobalMapBoundariesView final : public engine::Component {
public:
    engine::Handle<engine::Transform> _boundariesTransform;
    engine::Handle<UI::Components::DrawableBoundaries> _drawableBoundaries;

    /// The box; an empty one without its drawable part.
    UI::Components::Bounds Bounds() const {
        const auto* drawable = _drawableBoundaries.Get();
        return drawable ? drawable->GetBounds() : UI::Components::Bounds{};
    }
    /// Centred on the origin with half-extents size / 2.
    void SetBounds(engine::Vector3 size) {
        if (auto* drawable = _drawableBoundaries.Get()) drawable->SetBounds(size);
    }
};

}  // namespace Meta::GlobalMap::View
