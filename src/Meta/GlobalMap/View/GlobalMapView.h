#pragma once

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

namespace Meta::GlobalMap::View {

/// The map in the scene: the parent of the planet views and the plane drags are cast on.
class GlobalMapView final : public engine::Component {
public:
    engine::Handle<engine::Transform> rootTransform;
    engine::Handle<engine::BoxCollider> raycastPlane;  // on the layer "GlobalMapPlane"

    engine::Transform* RootTransform() const { return rootTransform.Get(); }
    engine::BoxCollider* RaycastPlane() const { return raycastPlane.Get(); }

    /// The drag plane's box becomes (size.x, size.y, 0).
    void SetBounds(engine::Vector2 size) {
        if (auto* plane = raycastPlane.Get()) plane->SetSize({size.x, size.y, 0.f});
    }
};

}  // namespace Meta::GlobalMap::View
