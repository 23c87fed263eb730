#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace UI::Components {

/// An axis-aligned box: centre and half-extents.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 extents;
    engine::Vector3 Size() const { return extents * 2.f; }
};

/// A box other code reads (the global map's camera limits), drawn in the editor.
class DrawableBoundaries : public engine::Component {
public:
    Bounds bounds;
    engine::Handle<engine::Transform> boundariesTransform;

    const Bounds& GetBounds() const { return bounds; }
    engine::Transform* GetBoundariesTransform() const { return boundariesTransform.Get(); }

    void SetBounds(const Bounds& box) { bounds = box; }
    /// Centred on the origin.
    void SetBounds(engine::Vector3 size) { bounds = {engine::Vector3(0.f, 0.f, 0.f), size * 0.5f}; }
    void SetBounds(engine::Vector3 center, engine::Vector3 size) { bounds = {center, size * 0.5f}; }
};

}  // namespace UI::Components
